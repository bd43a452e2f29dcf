"""What a screen reader meets in the running game, read through AT-SPI (python3-pyatspi).

Run by bench/screen-reader inside a private D-Bus session and X display, with the game already
started with accessibility on. It plays by keys alone (xdotool), as a screen reader user would:
Return on "Play Game", Return on "NEW GAME", the roll-off, the first roll; there, at the first
chance to hold dice, and again at the choice of a line after two more rolls, it checks every
shown control: each button, radio button and picture has a name, no two buttons share one, and
the line buttons are radio buttons. It prints what it saw, the names of the dice, hold buttons
and lines, and the message lines announced (accessible-name and text-changed events) on the way.
Exit status 0 when every check holds, 1 otherwise.
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

LINES = ["ONES", "TWOS", "THREES", "FOURS", "FIVES", "SIXES", "THREE OF A KIND", "FOUR OF A KIND",
         "FULL HOUSE", "LOW STRAIGHT", "HIGH STRAIGHT", "Quintabble", "CHANCE"]
NAMED_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_IMAGE,
               pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON}

failures = []
announced = []
listening = []  # from "NEW GAME" on


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name.lower() == "quintabble":
            return app
    return None


def shown(app):
    """Every object of the application that is showing, depth first."""
    found = []

    def walk(node):
        try:
            states = node.getState()
        except Exception:
            return
        if not states.contains(pyatspi.STATE_SHOWING):
            return
        found.append(node)
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                walk(child)

    walk(app)
    return found


def named(app, role):
    return [n for n in shown(app) if n.getRole() == role]


def check(app, where):
    nodes = shown(app)
    buttons = {}
    print(f"--- {where}: {len(nodes)} objects showing")
    for node in nodes:
        role = node.getRole()
        if role not in NAMED_ROLES:
            continue
        name = node.name
        print(f"    {node.getRoleName():13} {name!r}")
        if role == pyatspi.ROLE_CHECK_BOX:
            failures.append(f"{where}: a check box {name!r}")
        if not name:
            failures.append(f"{where}: a {node.getRoleName()} without a name")
        if role == pyatspi.ROLE_PUSH_BUTTON:
            if name in buttons:
                failures.append(f"{where}: two buttons named {name!r}")
            buttons[name] = node
    return nodes


def focused(app):
    for node in shown(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def on_event(event):
    try:
        source = event.source
        if source.getRole() != pyatspi.ROLE_LABEL:
            return
        text = source.name
    except Exception:
        return
    # The message lines, not the score cells ("PC, FOURS: 12") that change beside them.
    if listening and text and not re.match(r"^(YOU|PC), .*: ", text):
        announced.append(text)


def run():
    deadline = time.time() + 60
    app = None
    while time.time() < deadline and app is None:
        app = application()
        if app is None:
            time.sleep(0.2)
    if app is None:
        print("the game never showed up on the accessibility bus")
        return 1

    def wait_for(condition, what, seconds=20, required=True):
        end = time.time() + seconds
        while time.time() < end:
            context = GLib.main_context_default()
            while context.pending():
                context.iteration(False)
            result = condition()
            if result:
                return result
            time.sleep(0.1)
        if required:
            failures.append(f"timed out waiting for {what}")
        return None

    def focus_named(name):
        node = focused(app)
        return node is not None and node.name == name

    # Nothing cut off: the menu bar and the title screen lie inside the window's client area.
    if len(sys.argv) == 5:
        cx, cy, cw, ch = (int(a) for a in sys.argv[1:])
        wait_for(lambda: named(app, pyatspi.ROLE_MENU_BAR), "the menu bar")
        bar = named(app, pyatspi.ROLE_MENU_BAR)[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        title = [n for n in shown(app) if n.name == "Title"]
        print(f"--- client area {cw}x{ch} at {cx},{cy}; menu bar {bar.height} high; needed {632}x{bar.height + 406}")
        if cw < 632 or ch < bar.height + 406:
            failures.append(f"client area {cw}x{ch} smaller than 632x{bar.height + 406}")
        if title:
            t = title[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(f"    title screen {t.width}x{t.height} at {t.x},{t.y}")
            if t.x < cx or t.y < cy or t.x + t.width > cx + cw or t.y + t.height > cy + ch:
                failures.append("the title screen reaches outside the client area")
        else:
            failures.append("no title screen")

    wait_for(lambda: focus_named("Play Game"), '"Play Game" with the focus')
    key("Return")
    wait_for(lambda: focus_named("NEW GAME"), '"NEW GAME" with the focus')
    listening.append(True)
    key("Return")
    # The roll-off, then the computer's turn if it starts: "Roll Dice" with the focus and
    # nothing to hold yet is the user's first roll.
    for _ in range(40):
        if not wait_for(lambda: focus_named("Roll Dice"), '"Roll Dice" with the focus', 60):
            break
        key("Return")
        if wait_for(lambda: named(app, pyatspi.ROLE_PUSH_BUTTON) and
                    any(b.name.startswith("Hold die") for b in named(app, pyatspi.ROLE_PUSH_BUTTON)),
                    "the hold buttons", 6, required=False):
            break
    wait_for(lambda: focus_named("Roll Dice"), '"Roll Dice" after the first roll')
    check(app, "first chance to hold dice")
    dice = [n.name for n in named(app, pyatspi.ROLE_IMAGE) if n.name.startswith("Die ")]
    holds = [n.name for n in named(app, pyatspi.ROLE_PUSH_BUTTON) if "die" in n.name]
    if len(dice) != 5 or len(holds) != 5:
        failures.append(f"five dice and five hold buttons expected: {dice} {holds}")
    key("3")
    wait_for(lambda: any(n.name == "Cancel hold of die 3" for n in named(app, pyatspi.ROLE_PUSH_BUTTON)),
             '"Cancel hold of die 3"')
    print("    after key 3:", [n.name for n in named(app, pyatspi.ROLE_IMAGE) if n.name.startswith("Die 3")])
    key("Return")
    wait_for(lambda: focus_named("Roll Dice"), '"Roll Dice" before the third roll')
    key("Return")
    wait_for(lambda: len(named(app, pyatspi.ROLE_RADIO_BUTTON)) == 13, "the thirteen line buttons")
    check(app, "choice of a line")
    lines = [n.name for n in named(app, pyatspi.ROLE_RADIO_BUTTON)]
    if lines != LINES:
        failures.append(f"line buttons are not the thirteen radio buttons named by their lines: {lines}")
    key("Down")
    wait_for(lambda: focus_named("TWOS"), "the arrow key choosing TWOS")
    cells = [n.name for n in shown(app) if n.name.startswith("YOU, TWOS")]
    print("    after Down:", (focused(app).name if focused(app) else None), cells)
    print("--- message lines announced:", announced)
    if not announced:
        failures.append("no message line was announced")
    return 0


def main():
    for event in ("object:property-change:accessible-name", "object:text-changed"):
        pyatspi.Registry.registerEventListener(on_event, event)
    status = run()
    for failure in failures:
        print("FAIL:", failure)
    print("screen reader check:", "passed" if status == 0 and not failures else "failed")
    return 1 if status or failures else 0


if __name__ == "__main__":
    sys.exit(main())
