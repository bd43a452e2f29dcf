<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HighScores</name>
    <message>
        <source>You have a New High Score of %1. Type your name then click OK.</source>
        <comment>scores.prompt</comment>
        <translation>Neuer Rekord: %1! Gib deinen Namen ein und klicke auf OK.</translation>
    </message>
    <message>
        <source>YOU</source>
        <comment>scores.default_name</comment>
        <translation>DU</translation>
    </message>
    <message>
        <source>The high scores could not be saved in the file &quot;%1&quot;: %2.</source>
        <comment>scores.report.not_saved</comment>
        <translation>Die Bestenliste konnte nicht in der Datei „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>
Nor in &quot;%1&quot;: %2.</source>
        <comment>scores.report.nor_in</comment>
        <translation>
Auch nicht in „%1“: %2.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <comment>scores.reason.unreadable</comment>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>scores.reason.not_regular</comment>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <comment>scores.reason.no_folder</comment>
        <translation>ihr Ordner kann nicht angelegt werden</translation>
    </message>
    <message numerus="yes">
        <source>another copy of the game kept it locked for more than %n seconds</source>
        <comment>scores.reason.locked</comment>
        <translation>
            <numerusform>eine andere Kopie des Spiels hielt sie länger als %n Sekunde gesperrt</numerusform>
            <numerusform>eine andere Kopie des Spiels hielt sie länger als %n Sekunden gesperrt</numerusform>
        </translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be made (%2)</source>
        <comment>scores.reason.lock_refused</comment>
        <translation>ihre Sperrdatei „%1“ kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a folder</source>
        <comment>scores.reason.lock_is.folder</comment>
        <translation>ihre Sperrdatei „%1“ ist ein Ordner</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a named pipe</source>
        <comment>scores.reason.lock_is.pipe</comment>
        <translation>ihre Sperrdatei „%1“ ist eine benannte Pipe</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a device</source>
        <comment>scores.reason.lock_is.device</comment>
        <translation>ihre Sperrdatei „%1“ ist ein Gerät</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a socket</source>
        <comment>scores.reason.lock_is.socket</comment>
        <translation>ihre Sperrdatei „%1“ ist ein Socket</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a symbolic link</source>
        <comment>scores.reason.lock_is.link</comment>
        <translation>ihre Sperrdatei „%1“ ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a regular file</source>
        <comment>scores.reason.lock_is.other</comment>
        <translation>ihre Sperrdatei „%1“ ist keine normale Datei</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <comment>scores.reason.sys.ENOSPC</comment>
        <translation>Kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <comment>scores.reason.sys.EDQUOT</comment>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <comment>scores.reason.sys.EROFS</comment>
        <translation>Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <comment>scores.reason.sys.EACCES</comment>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <comment>scores.reason.sys.EPERM</comment>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <comment>scores.reason.sys.EIO</comment>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint: roll the dice. Expected final total %1.</source>
        <comment>hint.first_roll</comment>
        <translation>Tipp: würfeln. Erwartete Endsumme: %1.</translation>
    </message>
    <message>
        <source>Hint: %1 (marked): expected final total %2</source>
        <comment>hint.best</comment>
        <translation>Tipp: %1 (grün): erwartete Endsumme %2</translation>
    </message>
    <message>
        <source>
Next best: %1</source>
        <comment>hint.next</comment>
        <translation>
Danach: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>hint.next_item</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; </source>
        <comment>hint.next_sep</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>keep %1</source>
        <comment>choice.keep</comment>
        <translation>%1 behalten</translation>
    </message>
    <message>
        <source>roll all five again</source>
        <comment>choice.reroll_all</comment>
        <translation>alle neu würfeln</translation>
    </message>
    <message>
        <source>keep all five</source>
        <comment>choice.stand</comment>
        <translation>alle behalten</translation>
    </message>
    <message>
        <source>keep all five and score %1</source>
        <comment>choice.stand_score</comment>
        <translation>alle behalten und %1 eintragen</translation>
    </message>
    <message>
        <source>score %1</source>
        <comment>choice.score</comment>
        <translation>%1 eintragen</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Instructions for Quintabble</source>
        <comment>instr.title</comment>
        <translation>Anleitung zu Quintabble</translation>
    </message>
    <message>
        <source>Object of the Game</source>
        <comment>instr.object.h</comment>
        <translation>Ziel des Spiels</translation>
    </message>
    <message>
        <source>The object of Quintabble is to finish the game with a higher score than the PC. You and the PC play the same thirteen rounds, and whoever has the higher score at the end wins.</source>
        <comment>instr.object.1</comment>
        <translation>Ziel von Quintabble ist es, das Spiel mit mehr Punkten als der PC zu beenden. Du und der PC spielt dieselben dreizehn Runden, und wer am Ende mehr Punkte hat, gewinnt.</translation>
    </message>
    <message>
        <source>Game Summary</source>
        <comment>instr.summary.h</comment>
        <translation>Das Spiel im Überblick</translation>
    </message>
    <message>
        <source>A game of Quintabble lasts 13 rounds. In every round each player takes one turn: the player rolls five dice up to three times and then scores the roll on one of the 13 lines of the scorecard.</source>
        <comment>instr.summary.1</comment>
        <translation>Ein Spiel Quintabble dauert 13 Runden. In jeder Runde ist jeder Spieler einmal am Zug: Er würfelt bis zu dreimal mit fünf Würfeln und trägt den Wurf dann in eine der 13 Zeilen des Spielblocks ein.</translation>
    </message>
    <message>
        <source>Each line can be scored only once. As the game goes on you may find that your dice fit none of your open lines, and then you have to take a zero on one of them. The game ends when both players have scored all 13 of their lines.</source>
        <comment>instr.summary.2</comment>
        <translation>Jede Zeile kann nur einmal belegt werden. Im Lauf des Spiels passen deine Würfel vielleicht zu keiner deiner offenen Zeilen mehr; dann musst du in einer davon eine Null eintragen. Das Spiel endet, wenn beide Spieler alle 13 Zeilen belegt haben.</translation>
    </message>
    <message>
        <source>Game Play</source>
        <comment>instr.play.h</comment>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Press &quot;NEW GAME&quot; to begin. To decide who starts, each player rolls one die, and the player with the higher die goes first.</source>
        <comment>instr.play.1</comment>
        <translation>Klicke auf „NEUES SPIEL“, um zu beginnen. Wer anfängt, wird ausgewürfelt: Jeder Spieler würfelt mit einem Würfel, und wer die höhere Zahl hat, beginnt.</translation>
    </message>
    <message>
        <source>In your turn you may roll the dice up to 3 times. The first roll always rolls all 5 dice. Press the &quot;Roll Dice&quot; button to roll.</source>
        <comment>instr.play.2</comment>
        <translation>In deinem Zug darfst du bis zu dreimal würfeln. Beim ersten Wurf werden immer alle 5 Würfel geworfen. Klicke auf den Knopf „Würfeln“, um zu würfeln.</translation>
    </message>
    <message>
        <source>Before your second and your third roll you can keep any of the dice: press the &quot;HOLD&quot; button under a die to hold it. The die is marked &quot;HELD&quot; and is not rolled again. Changed your mind? Press the same button, which now reads &quot;CANCEL&quot;, and the die will be rolled with the others.</source>
        <comment>instr.play.3</comment>
        <translation>Vor deinem zweiten und deinem dritten Wurf kannst du beliebige Würfel behalten: Klicke auf den Knopf „HALTEN“ unter einem Würfel, um ihn zu halten. Der Würfel wird mit „FEST“ markiert und nicht noch einmal geworfen. Anders überlegt? Klicke auf denselben Knopf, der jetzt „LÖSEN“ heißt, und der Würfel wird mit den anderen geworfen.</translation>
    </message>
    <message>
        <source>If you hold all five dice before your third roll, you still press the roll button to go on. After the third roll the dice are final.</source>
        <comment>instr.play.4</comment>
        <translation>Hältst du vor dem dritten Wurf alle fünf Würfel, klickst du trotzdem auf den Würfeln-Knopf, um weiterzumachen. Nach dem dritten Wurf stehen die Würfel fest.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <comment>instr.scoring.h</comment>
        <translation>Punkte eintragen</translation>
    </message>
    <message>
        <source>When you have finished rolling, click the small round button beside a line of your column of the scorecard. The score that your dice make on that line is shown at once, and you may try other lines to see what they would score. When you have found the line you want, press &quot;Confirm Selection&quot;: the score is fixed and that line is closed for the rest of the game.</source>
        <comment>instr.scoring.1</comment>
        <translation>Wenn du fertig gewürfelt hast, klicke auf den kleinen runden Knopf neben einer Zeile deiner Spalte im Spielblock. Die Punkte, die deine Würfel in dieser Zeile bringen, werden sofort angezeigt, und du kannst andere Zeilen ausprobieren, um zu sehen, was sie bringen würden. Hast du die gewünschte Zeile gefunden, klicke auf „Bestätigen“: Die Punkte stehen fest, und die Zeile ist für den Rest des Spiels belegt.</translation>
    </message>
    <message>
        <source>You may fill the lines in any order. If your dice fit none of your open lines, you must still choose one, and it scores zero.</source>
        <comment>instr.scoring.2</comment>
        <translation>Du kannst die Zeilen in beliebiger Reihenfolge füllen. Passen deine Würfel zu keiner deiner offenen Zeilen, musst du trotzdem eine wählen, und sie bekommt null Punkte.</translation>
    </message>
    <message>
        <source>Upper Section</source>
        <comment>instr.upper.h</comment>
        <translation>Oberer Teil</translation>
    </message>
    <message>
        <source>Each line of the upper section, Ones to Sixes, counts only the dice that show its number. Take this roll:</source>
        <comment>instr.upper.1</comment>
        <translation>Jede Zeile des oberen Teils, Einser bis Sechser, zählt nur die Würfel mit ihrer Augenzahl. Nimm diesen Wurf:</translation>
    </message>
    <message>
        <source>It scores 9 on Threes, 0 on Ones, Twos or Fives, 4 on Fours and 6 on Sixes.</source>
        <comment>instr.upper.2</comment>
        <translation>Er bringt 9 bei den Dreiern, 0 bei den Einsern, Zweiern oder Fünfern, 4 bei den Vierern und 6 bei den Sechsern.</translation>
    </message>
    <message>
        <source>If your upper lines add up to 63 points or more, you earn a bonus of 35 points.</source>
        <comment>instr.upper.3</comment>
        <translation>Ergeben deine oberen Zeilen zusammen 63 Punkte oder mehr, bekommst du einen Bonus von 35 Punkten.</translation>
    </message>
    <message>
        <source>Lower Section</source>
        <comment>instr.lower.h</comment>
        <translation>Unterer Teil</translation>
    </message>
    <message>
        <source>The lower section has seven lines, each with a rule of its own:</source>
        <comment>instr.lower.1</comment>
        <translation>Der untere Teil hat sieben Zeilen mit je einer eigenen Regel:</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <comment>instr.kind3.h</comment>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>At least three dice show the same number. The line scores the total of all five dice, so this roll scores 20:</source>
        <comment>instr.kind3.1</comment>
        <translation>Mindestens drei Würfel zeigen dieselbe Zahl. Die Zeile zählt die Augen aller fünf Würfel, dieser Wurf bringt also 20:</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <comment>instr.kind4.h</comment>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>At least four dice show the same number. The line scores the total of all five dice, so this roll scores 18:</source>
        <comment>instr.kind4.1</comment>
        <translation>Mindestens vier Würfel zeigen dieselbe Zahl. Die Zeile zählt die Augen aller fünf Würfel, dieser Wurf bringt also 18:</translation>
    </message>
    <message>
        <source>A roll like this also meets the rule for Three of a Kind, so you may score it there instead.</source>
        <comment>instr.kind4.2</comment>
        <translation>Ein solcher Wurf erfüllt auch die Regel für den Dreierpasch, du kannst ihn also stattdessen dort eintragen.</translation>
    </message>
    <message>
        <source>Full House</source>
        <comment>instr.full.h</comment>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Three dice of one number and two of another. A Full House always scores 25:</source>
        <comment>instr.full.1</comment>
        <translation>Drei Würfel mit einer Zahl und zwei mit einer anderen. Ein Full House bringt immer 25:</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <comment>instr.low.h</comment>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Any four numbers in a row. A Low Straight always scores 30:</source>
        <comment>instr.low.1</comment>
        <translation>Vier beliebige aufeinanderfolgende Zahlen. Eine kleine Straße bringt immer 30:</translation>
    </message>
    <message>
        <source>High Straight</source>
        <comment>instr.high.h</comment>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Five numbers in a row. A High Straight always scores 40:</source>
        <comment>instr.high.1</comment>
        <translation>Fünf aufeinanderfolgende Zahlen. Eine große Straße bringt immer 40:</translation>
    </message>
    <message>
        <source>or</source>
        <comment>instr.high.or</comment>
        <translation>oder</translation>
    </message>
    <message>
        <source>A High Straight may also be scored as a Low Straight.</source>
        <comment>instr.high.2</comment>
        <translation>Eine große Straße kann auch als kleine Straße eingetragen werden.</translation>
    </message>
    <message>
        <source>Quintabble</source>
        <comment>instr.quint.h</comment>
        <translation>Quintabble</translation>
    </message>
    <message>
        <source>All five dice show the same number. A Quintabble always scores 50:</source>
        <comment>instr.quint.1</comment>
        <translation>Alle fünf Würfel zeigen dieselbe Zahl. Ein Quintabble bringt immer 50:</translation>
    </message>
    <message>
        <source>Once you have scored 50 on the Quintabble line, every further Quintabble you roll earns a bonus of 100 points. You then score it on any other open line that it fits, and it even counts in full as a Low Straight or a High Straight.</source>
        <comment>instr.quint.2</comment>
        <translation>Hast du in der Quintabble-Zeile 50 eingetragen, bringt dir jeder weitere Quintabble einen Bonus von 100 Punkten. Du trägst ihn dann in eine andere offene Zeile ein, zu der er passt, und er zählt sogar voll als kleine oder große Straße.</translation>
    </message>
    <message>
        <source>Chance</source>
        <comment>instr.chance.h</comment>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Any roll at all: Chance scores the total of all five dice. It is the one place for a roll that fits nowhere else. This roll scores 15:</source>
        <comment>instr.chance.1</comment>
        <translation>Jeder beliebige Wurf: Die Chance zählt die Augen aller fünf Würfel. Sie ist der Platz für einen Wurf, der sonst nirgends passt. Dieser Wurf bringt 15:</translation>
    </message>
    <message>
        <source>End of the Game</source>
        <comment>instr.end.h</comment>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>When both players have scored all 13 lines, the higher score wins and the high-score table is shown. If your score is higher than the lowest score in the table, you are invited to enter your name.</source>
        <comment>instr.end.1</comment>
        <translation>Wenn beide Spieler alle 13 Zeilen belegt haben, gewinnt die höhere Punktzahl, und die Bestenliste erscheint. Liegt deine Punktzahl über der niedrigsten der Liste, wirst du nach deinem Namen gefragt.</translation>
    </message>
    <message>
        <source>Hint and Game Review</source>
        <comment>instr.coach.h</comment>
        <translation>Tipp und Spielanalyse</translation>
    </message>
    <message>
        <source>In your turn the Game menu&apos;s Hint (or the key H) marks the dice worth keeping, or the line worth scoring, and shows beneath the scorecard the best choices with the final total each can be expected to reach. It only advises: nothing is held or chosen for you, and the marks stay until the dice or your holds change.</source>
        <comment>instr.coach.1</comment>
        <translation>In deinem Zug markiert „Tipp“ im Menü „Spiel“ (oder die Taste H) die Würfel, die sich zu behalten lohnen, oder die Zeile, die sich zum Eintragen lohnt, und zeigt unter dem Spielblock die besten Möglichkeiten mit der Endsumme, die jede erwarten lässt. Der Tipp berät nur: Nichts wird für dich gehalten oder gewählt, und die Markierungen bleiben, bis sich die Würfel oder deine gehaltenen Würfel ändern.</translation>
    </message>
    <message>
        <source>When a game ends, the Game Review shows each of your turns beside the best play with the dice you really rolled, what each choice cost in expected points, and a chart of your expected final total through the game. The Game menu opens it again.</source>
        <comment>instr.coach.2</comment>
        <translation>Am Ende eines Spiels zeigt die Spielanalyse jeden deiner Züge neben der besten Spielweise mit den Würfeln, die du wirklich geworfen hast, was jede Entscheidung an erwarteten Punkten gekostet hat, und einen Verlauf deiner erwarteten Endsumme über das ganze Spiel. Über das Menü „Spiel“ lässt sie sich erneut öffnen.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>instr.keys.h</comment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>The whole game plays from the keyboard. Enter or the space bar presses the button with the focus: &quot;Roll Dice&quot;, &quot;Confirm Selection&quot;, &quot;NEW GAME&quot;. The keys 1 to 5 hold a die or let it go. When you choose a line, the arrow keys go from one open line to the next, showing what each would score, and Enter confirms. H asks for a hint, Ctrl+N starts a new game, F1 opens these instructions, and F10 (or Alt+G and Alt+H) opens the menus. Tab goes from control to control; in these instructions the arrow keys move through the text.</source>
        <comment>instr.keys.1</comment>
        <translation>Das ganze Spiel lässt sich mit der Tastatur spielen. Die Eingabetaste oder die Leertaste drückt den Knopf mit dem Fokus: „Würfeln“, „Bestätigen“, „NEUES SPIEL“. Die Tasten 1 bis 5 halten einen Würfel oder lösen ihn. Beim Wählen einer Zeile gehen die Pfeiltasten von einer offenen Zeile zur nächsten und zeigen, was jede bringen würde; die Eingabetaste bestätigt. H fragt nach einem Tipp, Strg+N beginnt ein neues Spiel, F1 öffnet diese Anleitung, und F10 (oder Alt+S und Alt+H) öffnet die Menüs. Die Tabulatortaste geht von Element zu Element; in dieser Anleitung bewegen die Pfeiltasten durch den Text.</translation>
    </message>
    <message>
        <source>With a screen reader such as Orca you hear every roll&apos;s dice, the game&apos;s messages as they change, the PC&apos;s rolls and the dice it keeps, each line&apos;s score as you move over the lines, the hint, and the result. The Options screen sets the game&apos;s pace: normal, fast, or the PC&apos;s turn at once.</source>
        <comment>instr.keys.2</comment>
        <translation>Mit einem Bildschirmleser wie Orca hörst du die Würfel jedes Wurfs, die Meldungen des Spiels, sobald sie sich ändern, die Würfe des PCs und die Würfel, die er behält, die Punkte jeder Zeile, während du über die Zeilen gehst, den Tipp und das Ergebnis. Im Fenster „Optionen“ stellst du das Spieltempo ein: normal, schnell oder der Zug des PCs sofort.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>LET&apos;S SEE WHO GOES FIRST</source>
        <comment>msg.rolloff.start</comment>
        <translation>MAL SEHEN, WER ANFÄNGT</translation>
    </message>
    <message>
        <source>CLICK BELOW TO ROLL DICE</source>
        <comment>msg.click_to_roll</comment>
        <translation>ZUM WÜRFELN UNTEN KLICKEN</translation>
    </message>
    <message>
        <source>YOU ROLLED  %1</source>
        <comment>msg.you_rolled</comment>
        <translation>DU HAST EINE %1 GEWÜRFELT</translation>
    </message>
    <message>
        <source>PC&apos;S TURN</source>
        <comment>msg.pc_turn_short</comment>
        <translation>PC IST DRAN</translation>
    </message>
    <message>
        <source>PC ROLLED  %1</source>
        <comment>msg.pc_rolled</comment>
        <translation>PC HAT EINE %1 GEWÜRFELT</translation>
    </message>
    <message>
        <source>PC WILL GO FIRST</source>
        <comment>msg.pc_first</comment>
        <translation>PC FÄNGT AN</translation>
    </message>
    <message>
        <source>YOU MAY GO FIRST</source>
        <comment>msg.you_first</comment>
        <translation>DU FÄNGST AN</translation>
    </message>
    <message>
        <source>THE SAME - LET&apos;S TRY AGAIN</source>
        <comment>msg.tie</comment>
        <translation>GLEICHSTAND - NOCH EINMAL</translation>
    </message>
    <message>
        <source>*****     YOU  WIN     *****</source>
        <comment>msg.you_win</comment>
        <translation>*****    DU GEWINNST    *****</translation>
    </message>
    <message>
        <source>*****     PC  WINS     *****</source>
        <comment>msg.pc_wins</comment>
        <translation>*****    PC GEWINNT    *****</translation>
    </message>
    <message>
        <source>*****    DRAWN GAME    *****</source>
        <comment>msg.drawn</comment>
        <translation>*****   UNENTSCHIEDEN   *****</translation>
    </message>
    <message>
        <source>*****    YOUR  TURN    *****</source>
        <comment>msg.your_turn</comment>
        <translation>*****    DU BIST DRAN    *****</translation>
    </message>
    <message>
        <source>USE BUTTONS TO HOLD DICE AND CANCEL HOLD</source>
        <comment>msg.hold_help</comment>
        <translation>WÜRFEL HALTEN ODER LÖSEN</translation>
    </message>
    <message>
        <source>WHEN FINISHED - </source>
        <comment>msg.when_finished</comment>
        <translation>DANACH - </translation>
    </message>
    <message>
        <source>CLICK BUTTON BESIDE SELECTED SCORE LINE</source>
        <comment>msg.choose_line</comment>
        <translation>KNOPF NEBEN DER ZEILE KLICKEN</translation>
    </message>
    <message>
        <source>YOUR FIRST DICE ROLL</source>
        <comment>msg.your_roll.1</comment>
        <translation>DEIN ERSTER WURF</translation>
    </message>
    <message>
        <source>YOUR SECOND DICE ROLL</source>
        <comment>msg.your_roll.2</comment>
        <translation>DEIN ZWEITER WURF</translation>
    </message>
    <message>
        <source>YOUR THIRD DICE ROLL</source>
        <comment>msg.your_roll.3</comment>
        <translation>DEIN DRITTER WURF</translation>
    </message>
    <message>
        <source>*****    PC&apos;s  TURN    *****</source>
        <comment>msg.pc_turn</comment>
        <translation>*****    PC IST DRAN    *****</translation>
    </message>
    <message>
        <source>FIRST DICE ROLL</source>
        <comment>msg.pc_roll.1</comment>
        <translation>ERSTER WURF</translation>
    </message>
    <message>
        <source>SECOND DICE ROLL</source>
        <comment>msg.pc_roll.2</comment>
        <translation>ZWEITER WURF</translation>
    </message>
    <message>
        <source>THIRD DICE ROLL</source>
        <comment>msg.pc_roll.3</comment>
        <translation>DRITTER WURF</translation>
    </message>
    <message>
        <source>HOLDING NONE</source>
        <comment>msg.holding_none</comment>
        <translation>KEIN WÜRFEL GEHALTEN</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO ONES</source>
        <comment>score.upper.1.0</comment>
        <translation>0 PUNKTE: KEINE EINSER</translation>
    </message>
    <message>
        <source>SCORE  1 FOR ONE ONE</source>
        <comment>score.upper.1.1</comment>
        <translation>1 PUNKT FÜR EINEN EINSER</translation>
    </message>
    <message>
        <source>SCORE  2 FOR TWO ONES</source>
        <comment>score.upper.1.2</comment>
        <translation>2 PUNKTE FÜR ZWEI EINSER</translation>
    </message>
    <message>
        <source>SCORE  3 FOR THREE ONES</source>
        <comment>score.upper.1.3</comment>
        <translation>3 PUNKTE FÜR DREI EINSER</translation>
    </message>
    <message>
        <source>SCORE  4 FOR FOUR ONES</source>
        <comment>score.upper.1.4</comment>
        <translation>4 PUNKTE FÜR VIER EINSER</translation>
    </message>
    <message>
        <source>SCORE  5 FOR FIVE ONES</source>
        <comment>score.upper.1.5</comment>
        <translation>5 PUNKTE FÜR FÜNF EINSER</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO TWOS</source>
        <comment>score.upper.2.0</comment>
        <translation>0 PUNKTE: KEINE ZWEIER</translation>
    </message>
    <message>
        <source>SCORE  2 FOR ONE TWO</source>
        <comment>score.upper.2.1</comment>
        <translation>2 PUNKTE FÜR EINEN ZWEIER</translation>
    </message>
    <message>
        <source>SCORE  4 FOR TWO TWOS</source>
        <comment>score.upper.2.2</comment>
        <translation>4 PUNKTE FÜR ZWEI ZWEIER</translation>
    </message>
    <message>
        <source>SCORE  6 FOR THREE TWOS</source>
        <comment>score.upper.2.3</comment>
        <translation>6 PUNKTE FÜR DREI ZWEIER</translation>
    </message>
    <message>
        <source>SCORE  8 FOR FOUR TWOS</source>
        <comment>score.upper.2.4</comment>
        <translation>8 PUNKTE FÜR VIER ZWEIER</translation>
    </message>
    <message>
        <source>SCORE  10 FOR FIVE TWOS</source>
        <comment>score.upper.2.5</comment>
        <translation>10 PUNKTE FÜR FÜNF ZWEIER</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO THREES</source>
        <comment>score.upper.3.0</comment>
        <translation>0 PUNKTE: KEINE DREIER</translation>
    </message>
    <message>
        <source>SCORE  3 FOR ONE THREE</source>
        <comment>score.upper.3.1</comment>
        <translation>3 PUNKTE FÜR EINEN DREIER</translation>
    </message>
    <message>
        <source>SCORE  6 FOR TWO THREES</source>
        <comment>score.upper.3.2</comment>
        <translation>6 PUNKTE FÜR ZWEI DREIER</translation>
    </message>
    <message>
        <source>SCORE  9 FOR THREE THREES</source>
        <comment>score.upper.3.3</comment>
        <translation>9 PUNKTE FÜR DREI DREIER</translation>
    </message>
    <message>
        <source>SCORE  12 FOR FOUR THREES</source>
        <comment>score.upper.3.4</comment>
        <translation>12 PUNKTE FÜR VIER DREIER</translation>
    </message>
    <message>
        <source>SCORE  15 FOR FIVE THREES</source>
        <comment>score.upper.3.5</comment>
        <translation>15 PUNKTE FÜR FÜNF DREIER</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO FOURS</source>
        <comment>score.upper.4.0</comment>
        <translation>0 PUNKTE: KEINE VIERER</translation>
    </message>
    <message>
        <source>SCORE  4 FOR ONE FOUR</source>
        <comment>score.upper.4.1</comment>
        <translation>4 PUNKTE FÜR EINEN VIERER</translation>
    </message>
    <message>
        <source>SCORE  8 FOR TWO FOURS</source>
        <comment>score.upper.4.2</comment>
        <translation>8 PUNKTE FÜR ZWEI VIERER</translation>
    </message>
    <message>
        <source>SCORE  12 FOR THREE FOURS</source>
        <comment>score.upper.4.3</comment>
        <translation>12 PUNKTE FÜR DREI VIERER</translation>
    </message>
    <message>
        <source>SCORE  16 FOR FOUR FOURS</source>
        <comment>score.upper.4.4</comment>
        <translation>16 PUNKTE FÜR VIER VIERER</translation>
    </message>
    <message>
        <source>SCORE  20 FOR FIVE FOURS</source>
        <comment>score.upper.4.5</comment>
        <translation>20 PUNKTE FÜR FÜNF VIERER</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO FIVES</source>
        <comment>score.upper.5.0</comment>
        <translation>0 PUNKTE: KEINE FÜNFER</translation>
    </message>
    <message>
        <source>SCORE  5 FOR ONE FIVE</source>
        <comment>score.upper.5.1</comment>
        <translation>5 PUNKTE FÜR EINEN FÜNFER</translation>
    </message>
    <message>
        <source>SCORE  10 FOR TWO FIVES</source>
        <comment>score.upper.5.2</comment>
        <translation>10 PUNKTE FÜR ZWEI FÜNFER</translation>
    </message>
    <message>
        <source>SCORE  15 FOR THREE FIVES</source>
        <comment>score.upper.5.3</comment>
        <translation>15 PUNKTE FÜR DREI FÜNFER</translation>
    </message>
    <message>
        <source>SCORE  20 FOR FOUR FIVES</source>
        <comment>score.upper.5.4</comment>
        <translation>20 PUNKTE FÜR VIER FÜNFER</translation>
    </message>
    <message>
        <source>SCORE  25 FOR FIVE FIVES</source>
        <comment>score.upper.5.5</comment>
        <translation>25 PUNKTE FÜR FÜNF FÜNFER</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO SIXES</source>
        <comment>score.upper.6.0</comment>
        <translation>0 PUNKTE: KEINE SECHSER</translation>
    </message>
    <message>
        <source>SCORE  6 FOR ONE SIX</source>
        <comment>score.upper.6.1</comment>
        <translation>6 PUNKTE FÜR EINEN SECHSER</translation>
    </message>
    <message>
        <source>SCORE  12 FOR TWO SIXES</source>
        <comment>score.upper.6.2</comment>
        <translation>12 PUNKTE FÜR ZWEI SECHSER</translation>
    </message>
    <message>
        <source>SCORE  18 FOR THREE SIXES</source>
        <comment>score.upper.6.3</comment>
        <translation>18 PUNKTE FÜR DREI SECHSER</translation>
    </message>
    <message>
        <source>SCORE  24 FOR FOUR SIXES</source>
        <comment>score.upper.6.4</comment>
        <translation>24 PUNKTE FÜR VIER SECHSER</translation>
    </message>
    <message>
        <source>SCORE  30 FOR FIVE SIXES</source>
        <comment>score.upper.6.5</comment>
        <translation>30 PUNKTE FÜR FÜNF SECHSER</translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR THREE OF A KIND</source>
        <comment>score.line.10</comment>
        <translation>
            <numerusform>%n PUNKT FÜR DREIERPASCH</numerusform>
            <numerusform>%n PUNKTE FÜR DREIERPASCH</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR FOUR OF A KIND</source>
        <comment>score.line.11</comment>
        <translation>
            <numerusform>%n PUNKT FÜR VIERERPASCH</numerusform>
            <numerusform>%n PUNKTE FÜR VIERERPASCH</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR A FULL HOUSE</source>
        <comment>score.line.12</comment>
        <translation>
            <numerusform>%n PUNKT FÜR FULL HOUSE</numerusform>
            <numerusform>%n PUNKTE FÜR FULL HOUSE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR A LOW STRAIGHT</source>
        <comment>score.line.13</comment>
        <translation>
            <numerusform>%n PUNKT FÜR KLEINE STRASSE</numerusform>
            <numerusform>%n PUNKTE FÜR KLEINE STRASSE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR A HIGH STRAIGHT</source>
        <comment>score.line.14</comment>
        <translation>
            <numerusform>%n PUNKT FÜR GROSSE STRASSE</numerusform>
            <numerusform>%n PUNKTE FÜR GROSSE STRASSE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR QUINTABBLE</source>
        <comment>score.line.15</comment>
        <translation>
            <numerusform>%n PUNKT FÜR QUINTABBLE</numerusform>
            <numerusform>%n PUNKTE FÜR QUINTABBLE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR CHANCE</source>
        <comment>score.line.16</comment>
        <translation>
            <numerusform>%n PUNKT FÜR CHANCE</numerusform>
            <numerusform>%n PUNKTE FÜR CHANCE</numerusform>
        </translation>
    </message>
    <message>
        <source>PLUS 100 FOR EXTRA QUINTABBLE</source>
        <comment>score.extra_bonus</comment>
        <translation>PLUS 100: WEITERER QUINTABBLE</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Are you sure you want to start a new game ?</source>
        <comment>question.new_game</comment>
        <translation>Willst du wirklich ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave Quintabble  ?</source>
        <comment>question.exit</comment>
        <translation>Willst du Quintabble wirklich beenden?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores ?</source>
        <comment>question.clear_scores</comment>
        <translation>Willst du wirklich alle Ergebnisse löschen?</translation>
    </message>
    <message>
        <source>The desktop could not open a new e-mail message.</source>
        <comment>support.mail_failed</comment>
        <translation>Die Arbeitsumgebung konnte keine neue E-Mail öffnen.</translation>
    </message>
    <message>
        <source>The desktop could not open the web site in a browser.</source>
        <comment>support.web_failed</comment>
        <translation>Die Arbeitsumgebung konnte die Website nicht im Browser öffnen.</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept, so it will be lost if the program ends before it does:
%1</source>
        <comment>kept.write_failed</comment>
        <translation>Das laufende Spiel kann nicht aufbewahrt werden und geht verloren, wenn das Programm vorher endet:
%1</translation>
    </message>
</context>
<context>
    <name>RowCaption</name>
    <message>
        <source>ONES</source>
        <comment>row.1</comment>
        <translation>EINSER</translation>
    </message>
    <message>
        <source>TWOS</source>
        <comment>row.2</comment>
        <translation>ZWEIER</translation>
    </message>
    <message>
        <source>THREES</source>
        <comment>row.3</comment>
        <translation>DREIER</translation>
    </message>
    <message>
        <source>FOURS</source>
        <comment>row.4</comment>
        <translation>VIERER</translation>
    </message>
    <message>
        <source>FIVES</source>
        <comment>row.5</comment>
        <translation>FÜNFER</translation>
    </message>
    <message>
        <source>SIXES</source>
        <comment>row.6</comment>
        <translation>SECHSER</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <comment>row.7</comment>
        <translation>SUMME</translation>
    </message>
    <message>
        <source>BONUS if 63 or over</source>
        <comment>row.8</comment>
        <translation>BONUS ab 63</translation>
    </message>
    <message>
        <source>TOTAL OF UPPER SECTION</source>
        <comment>row.9</comment>
        <translation>SUMME OBERER TEIL</translation>
    </message>
    <message>
        <source>THREE OF A KIND</source>
        <comment>row.10</comment>
        <translation>DREIERPASCH</translation>
    </message>
    <message>
        <source>FOUR OF A KIND</source>
        <comment>row.11</comment>
        <translation>VIERERPASCH</translation>
    </message>
    <message>
        <source>FULL HOUSE</source>
        <comment>row.12</comment>
        <translation>FULL HOUSE</translation>
    </message>
    <message>
        <source>LOW STRAIGHT</source>
        <comment>row.13</comment>
        <translation>KLEINE STRASSE</translation>
    </message>
    <message>
        <source>HIGH STRAIGHT</source>
        <comment>row.14</comment>
        <translation>GROSSE STRASSE</translation>
    </message>
    <message>
        <source>CHANCE</source>
        <comment>row.16</comment>
        <translation>CHANCE</translation>
    </message>
    <message>
        <source>TOTAL OF LOWER SECTION</source>
        <comment>row.17</comment>
        <translation>SUMME UNTERER TEIL</translation>
    </message>
    <message>
        <source>UPPER SECTION</source>
        <comment>row.18</comment>
        <translation>OBERER TEIL</translation>
    </message>
    <message>
        <source>GRAND TOTAL</source>
        <comment>row.19</comment>
        <translation>ENDSUMME</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>one</source>
        <comment>face.1</comment>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <comment>face.2</comment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <comment>face.3</comment>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <comment>face.4</comment>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <comment>face.5</comment>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <comment>face.6</comment>
        <translation>sechs</translation>
    </message>
    <message>
        <source>You rolled %1</source>
        <comment>speech.you_rolled</comment>
        <translation>Du hast %1 gewürfelt</translation>
    </message>
    <message>
        <source>PC rolled %1</source>
        <comment>speech.pc_rolled</comment>
        <translation>PC hat %1 gewürfelt</translation>
    </message>
    <message>
        <source>PC keeps %1</source>
        <comment>speech.pc_keeps</comment>
        <translation>PC behält %1</translation>
    </message>
    <message>
        <source>PC keeps all five</source>
        <comment>speech.pc_keeps_all</comment>
        <translation>PC behält alle fünf</translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <comment>speech.die_held</comment>
        <translation>Würfel %1: %2, gehalten</translation>
    </message>
    <message>
        <source>Die %1: %2, not held</source>
        <comment>speech.die_free</comment>
        <translation>Würfel %1: %2, nicht gehalten</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>speech.dice_none_held</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1; die %2 held</source>
        <comment>speech.dice_one_held</comment>
        <translation>%1; Würfel %2 gehalten</translation>
    </message>
    <message>
        <source>%1; dice %2 held</source>
        <comment>speech.dice_some_held</comment>
        <translation>%1; Würfel %2 gehalten</translation>
    </message>
    <message>
        <source>%1; all held</source>
        <comment>speech.dice_all_held</comment>
        <translation>%1; alle gehalten</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list.sep</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment>list.last</comment>
        <translation> und </translation>
    </message>
    <message numerus="yes">
        <source>scores %n</source>
        <comment>preview.plain</comment>
        <translation>
            <numerusform>ergibt %n Punkt</numerusform>
            <numerusform>ergibt %n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scores %n and %1 for the extra Quintabble</source>
        <comment>preview.extra</comment>
        <translation>
            <numerusform>ergibt %n Punkt und %1 für den weiteren Quintabble</numerusform>
            <numerusform>ergibt %n Punkte und %1 für den weiteren Quintabble</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scores %n and the bonus of %1</source>
        <comment>preview.bonus</comment>
        <translation>
            <numerusform>ergibt %n Punkt und den Bonus von %1</numerusform>
            <numerusform>ergibt %n Punkte und den Bonus von %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scores %n and %1 for the extra Quintabble and the bonus of %2</source>
        <comment>preview.extra_bonus</comment>
        <translation>
            <numerusform>ergibt %n Punkt, %1 für den weiteren Quintabble und den Bonus von %2</numerusform>
            <numerusform>ergibt %n Punkte, %1 für den weiteren Quintabble und den Bonus von %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Final totals: you %1, PC %2</source>
        <comment>speech.final_totals</comment>
        <translation>Endstand: du %1, PC %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <comment>about.a.screen</comment>
        <translation>Über Quintabble</translation>
    </message>
    <message>
        <source>Quintabble icon</source>
        <comment>about.a.icon</comment>
        <translation>Quintabble-Symbol</translation>
    </message>
    <message>
        <source>Version %1</source>
        <comment>about.version</comment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>about.from</comment>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Free software: GNU GPL 3 or later</source>
        <comment>about.licence</comment>
        <translation>Freie Software: GNU GPL 3 oder neuer</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>about.ok</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmGame</name>
    <message>
        <source>YOU</source>
        <comment>game.caption.you</comment>
        <translation>DU</translation>
    </message>
    <message>
        <source>UPPER SECTION</source>
        <comment>game.caption.upper</comment>
        <translation>OBERER TEIL</translation>
    </message>
    <message>
        <source>LOWER SECTION</source>
        <comment>game.caption.lower</comment>
        <translation>UNTERER TEIL</translation>
    </message>
    <message>
        <source>Score only 1s</source>
        <comment>game.note.only.1</comment>
        <translation>Nur 1er zählen</translation>
    </message>
    <message>
        <source>Score only 2s</source>
        <comment>game.note.only.2</comment>
        <translation>Nur 2er zählen</translation>
    </message>
    <message>
        <source>Score only 3s</source>
        <comment>game.note.only.3</comment>
        <translation>Nur 3er zählen</translation>
    </message>
    <message>
        <source>Score only 4s</source>
        <comment>game.note.only.4</comment>
        <translation>Nur 4er zählen</translation>
    </message>
    <message>
        <source>Score only 5s</source>
        <comment>game.note.only.5</comment>
        <translation>Nur 5er zählen</translation>
    </message>
    <message>
        <source>Score only 6s</source>
        <comment>game.note.only.6</comment>
        <translation>Nur 6er zählen</translation>
    </message>
    <message>
        <source>Score 25</source>
        <comment>game.note.score.25</comment>
        <translation>25 Punkte</translation>
    </message>
    <message>
        <source>Score 30</source>
        <comment>game.note.score.30</comment>
        <translation>30 Punkte</translation>
    </message>
    <message>
        <source>Score 40</source>
        <comment>game.note.score.40</comment>
        <translation>40 Punkte</translation>
    </message>
    <message>
        <source>Score 50</source>
        <comment>game.note.score.50</comment>
        <translation>50 Punkte</translation>
    </message>
    <message>
        <source>HELD</source>
        <comment>game.held</comment>
        <translation>FEST</translation>
    </message>
    <message>
        <source>HOLD</source>
        <comment>game.hold</comment>
        <translation>HALTEN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <comment>game.cancel</comment>
        <translation>LÖSEN</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <comment>game.roll_dice</comment>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Confirm Selection</source>
        <comment>game.confirm</comment>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <comment>game.new_game</comment>
        <translation>NEUES SPIEL</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>game.a.screen</comment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Dice</source>
        <comment>game.a.dice</comment>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>rolling</source>
        <comment>game.a.rolling</comment>
        <translation>rollen</translation>
    </message>
    <message>
        <source>Dice cup</source>
        <comment>game.a.cup</comment>
        <translation>Würfelbecher</translation>
    </message>
    <message>
        <source>Arrow to PC, %1</source>
        <comment>game.a.arrow</comment>
        <translation>Pfeil zum PC, %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <comment>game.a.die</comment>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>, held</source>
        <comment>game.a.die_held</comment>
        <translation>, gehalten</translation>
    </message>
    <message>
        <source>, worth keeping</source>
        <comment>game.a.die_worth</comment>
        <translation>, zum Behalten empfohlen</translation>
    </message>
    <message>
        <source>Hold die %1</source>
        <comment>game.a.hold</comment>
        <translation>Würfel %1 halten</translation>
    </message>
    <message>
        <source>Cancel hold of die %1</source>
        <comment>game.a.cancel</comment>
        <translation>Würfel %1 lösen</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <comment>game.a.cell</comment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>game.a.empty</comment>
        <translation>leer</translation>
    </message>
    <message>
        <source> Worth scoring.</source>
        <comment>game.a.worth_scoring</comment>
        <translation> Zum Eintragen empfohlen.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>game.a.preview_end</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Hint: working out the best play...</source>
        <comment>hint.working</comment>
        <translation>Tipp: Die beste Spielweise wird berechnet …</translation>
    </message>
    <message>
        <source>Hint: working out the best play, %1% done</source>
        <comment>hint.working_progress</comment>
        <translation>Tipp: Die beste Spielweise wird berechnet, %1 % fertig</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Instructions</source>
        <comment>help.a.screen</comment>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Instructions for Quintabble</source>
        <comment>help.a.viewer</comment>
        <translation>Anleitung zu Quintabble</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>help.return</comment>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;Game</source>
        <comment>menu.game</comment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>menu.new_game</comment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <comment>menu.scores</comment>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>menu.options</comment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>menu.hint</comment>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Game &amp;Review</source>
        <comment>menu.review</comment>
        <translation>Spiel&amp;analyse</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>menu.exit</comment>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu.help</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <comment>menu.instructions</comment>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <comment>menu.support</comment>
        <translation>&amp;Support</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>menu.about</comment>
        <translation>&amp;Über Quintabble</translation>
    </message>
    <message>
        <source>Statis&amp;tics</source>
        <comment>menu.statistics</comment>
        <translation>&amp;Statistik</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <comment>options.a.screen</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>options.title</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>options.ok</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>options.sound</comment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sounds Off</source>
        <comment>options.sound_off</comment>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Sounds On</source>
        <comment>options.sound_on</comment>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Game pace</source>
        <comment>options.pace</comment>
        <translation>Spieltempo</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>options.pace.normal</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>options.pace.fast</comment>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Instant PC</source>
        <comment>options.pace.instant</comment>
        <translation>PC sofort</translation>
    </message>
    <message>
        <source>every pause and animation as long as the game was made with</source>
        <comment>options.pace.normal_d</comment>
        <translation>jede Pause und Animation so lang wie ursprünglich vorgesehen</translation>
    </message>
    <message>
        <source>every pause and animation at a quarter</source>
        <comment>options.pace.fast_d</comment>
        <translation>jede Pause und Animation auf ein Viertel verkürzt</translation>
    </message>
    <message>
        <source>the PC&apos;s turn shown at once, the rest fast</source>
        <comment>options.pace.instant_d</comment>
        <translation>der Zug des PCs sofort, der Rest schnell</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>options.pace.tooltip</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Window size</source>
        <comment>options.size</comment>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>options.size.option</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Window size %1 %</source>
        <comment>options.size.a</comment>
        <translation>Fenstergröße %1 %</translation>
    </message>
    <message>
        <source>The new size shows when Quintabble next starts.</source>
        <comment>options.size.note</comment>
        <translation>Die neue Größe gilt ab dem nächsten Start von Quintabble.</translation>
    </message>
</context>
<context>
    <name>frmReview</name>
    <message>
        <source>Game Review</source>
        <comment>review.a.screen</comment>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>Game Review</source>
        <comment>review.title</comment>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>Game Review. %1</source>
        <comment>review.said</comment>
        <translation>Spielanalyse. %1</translation>
    </message>
    <message>
        <source>Your turns</source>
        <comment>review.a.turns</comment>
        <translation>Deine Züge</translation>
    </message>
    <message>
        <source>Round</source>
        <comment>review.h.round</comment>
        <translation>Runde</translation>
    </message>
    <message>
        <source>You kept and scored</source>
        <comment>review.h.played</comment>
        <translation>Behalten und eingetragen</translation>
    </message>
    <message>
        <source>Best with your dice</source>
        <comment>review.h.best</comment>
        <translation>Bestes mit deinen Würfeln</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>review.h.cost</comment>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>none</source>
        <comment>review.none</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>review.line_points</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source> +%1</source>
        <comment>review.plus</comment>
        <translation> +%1</translation>
    </message>
    <message>
        <source>stand: %1</source>
        <comment>review.stand</comment>
        <translation>alle behalten: %1</translation>
    </message>
    <message>
        <source>Chart of your expected final total</source>
        <comment>review.a.chart</comment>
        <translation>Verlauf deiner erwarteten Endsumme</translation>
    </message>
    <message>
        <source>Your expected final total</source>
        <comment>review.chart.title</comment>
        <translation>Deine erwartete Endsumme</translation>
    </message>
    <message>
        <source>end</source>
        <comment>review.chart.end</comment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>before round %1: %2</source>
        <comment>review.point.before</comment>
        <translation>vor Runde %1: %2</translation>
    </message>
    <message>
        <source>at the end: %2</source>
        <comment>review.point.end</comment>
        <translation>am Ende: %2</translation>
    </message>
    <message>
        <source>; </source>
        <comment>review.point_sep</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Working out the best play: %1% done.</source>
        <comment>review.working.progress</comment>
        <translation>Die beste Spielweise wird berechnet: %1 % fertig.</translation>
    </message>
    <message>
        <source>Working out the best play...</source>
        <comment>review.working</comment>
        <translation>Die beste Spielweise wird berechnet …</translation>
    </message>
    <message>
        <source> What your play cost follows.</source>
        <comment>review.working.more</comment>
        <translation> Was dein Spiel gekostet hat, folgt.</translation>
    </message>
    <message>
        <source>Your play cost %1 points against the best play; the PC&apos;s rules cost %2.

Final totals: you %3, PC %4.</source>
        <comment>review.verdict</comment>
        <translation>Dein Spiel kostete %1 Punkte gegenüber der besten Spielweise, die Regeln des PCs kosteten %2.

Endstand: du %3, PC %4.</translation>
    </message>
    <message>
        <source>

A cost is what a choice gave away of the expected final total. Best with your dice: after each of your rolls, the best keep with the dice you really rolled, then the best line.</source>
        <comment>review.explain</comment>
        <translation>

Der Verlust ist, was eine Entscheidung von der erwarteten Endsumme verschenkt hat. Bestes mit deinen Würfeln: nach jedem deiner Würfe, welche der wirklich geworfenen Würfel am besten zu behalten waren, dann die beste Zeile.</translation>
    </message>
    <message>
        <source>Round %1</source>
        <comment>review.d.round</comment>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Round %1: your expected final total before it %2</source>
        <comment>review.d.round_expected</comment>
        <translation>Runde %1: deine erwartete Endsumme davor: %2</translation>
    </message>
    <message>
        <source>Roll %1: %2</source>
        <comment>review.d.roll</comment>
        <translation>Wurf %1: %2</translation>
    </message>
    <message>
        <source>Roll %1 (%2)</source>
        <comment>review.d.roll_at</comment>
        <translation>Wurf %1 (%2)</translation>
    </message>
    <message>
        <source>Line (%1)</source>
        <comment>review.d.line_at</comment>
        <translation>Zeile (%1)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>review.d.decision</comment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>; best: %1, %2; cost %3</source>
        <comment>review.d.worse</comment>
        <translation>; am besten: %1, %2; Verlust %3</translation>
    </message>
    <message>
        <source>: the best</source>
        <comment>review.d.best</comment>
        <translation>: die beste Wahl</translation>
    </message>
    <message>
        <source>you keep %1</source>
        <comment>review.you.keep</comment>
        <translation>du behältst %1</translation>
    </message>
    <message>
        <source>you roll all five again</source>
        <comment>review.you.reroll_all</comment>
        <translation>du würfelst alle neu</translation>
    </message>
    <message>
        <source>you keep all five</source>
        <comment>review.you.stand</comment>
        <translation>du behältst alle</translation>
    </message>
    <message>
        <source>you keep all five and score %1</source>
        <comment>review.you.stand_score</comment>
        <translation>du behältst alle und trägst %1 ein</translation>
    </message>
    <message>
        <source>you score %1</source>
        <comment>review.you.score</comment>
        <translation>du trägst %1 ein</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>review.return</comment>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>frmScores</name>
    <message>
        <source>High Scores</source>
        <comment>scores.a.screen</comment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Games Won :</source>
        <comment>scores.games_won</comment>
        <translation>Siege:</translation>
    </message>
    <message>
        <source>Players :</source>
        <comment>scores.players</comment>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>PC :</source>
        <comment>scores.pc</comment>
        <translation>PC:</translation>
    </message>
    <message>
        <source>High Scores :</source>
        <comment>scores.high_scores</comment>
        <translation>Bestenliste:</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>scores.name</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>scores.date</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>scores.score</comment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>scores.ok</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <comment>scores.clear</comment>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>scores.return</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Games won by players: %1</source>
        <comment>scores.a.won_players</comment>
        <translation>Vom Spieler gewonnene Spiele: %1</translation>
    </message>
    <message>
        <source>Games won by PC: %1</source>
        <comment>scores.a.won_pc</comment>
        <translation>Vom PC gewonnene Spiele: %1</translation>
    </message>
    <message>
        <source>Entry %1: %2</source>
        <comment>scores.a.entry</comment>
        <translation>Platz %1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>scores.a.empty</comment>
        <translation>leer</translation>
    </message>
    <message>
        <source>date %1</source>
        <comment>scores.a.date</comment>
        <translation>Datum %1</translation>
    </message>
    <message>
        <source>score %1</source>
        <comment>scores.a.score</comment>
        <translation>Punkte %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Title</source>
        <comment>title.a.screen</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Logo: five dice</source>
        <comment>title.a.logo</comment>
        <translation>Logo: fünf Würfel</translation>
    </message>
    <message>
        <source>presents</source>
        <comment>title.presents</comment>
        <translation>stellt vor</translation>
    </message>
    <message>
        <source>Instructions</source>
        <comment>title.instructions</comment>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Play Game</source>
        <comment>title.play</comment>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Scores</source>
        <comment>title.scores</comment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>title.exit</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Another Quintabble is running: its game in progress stays with it, and games played here are not kept.</source>
        <comment>kept.busy</comment>
        <translation>Ein anderes Quintabble läuft schon: Sein laufendes Spiel bleibt bei ihm, und die Spiele hier werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>Games in progress cannot be kept in %1 (%2).</source>
        <comment>kept.cannot_keep</comment>
        <translation>Laufende Spiele können nicht in %1 aufbewahrt werden (%2).</translation>
    </message>
    <message>
        <source>it was kept by another version of Quintabble</source>
        <comment>kept.why.version</comment>
        <translation>es wurde von einer anderen Version von Quintabble aufbewahrt</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <comment>kept.why.damaged</comment>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>The game left last time cannot be continued: %1.</source>
        <comment>kept.unreadable</comment>
        <translation>Das zuletzt verlassene Spiel kann nicht fortgesetzt werden: %1.</translation>
    </message>
    <message>
        <source>The game left last time cannot be continued: %1. It was set aside as &quot;%2&quot;.</source>
        <comment>kept.set_aside</comment>
        <translation>Das zuletzt verlassene Spiel kann nicht fortgesetzt werden: %1. Es wurde als „%2“ beiseitegelegt.</translation>
    </message>
    <message>
        <source>before its first round</source>
        <comment>kept.where.start</comment>
        <translation>vor der ersten Runde</translation>
    </message>
    <message>
        <source>in round %1 of 13</source>
        <comment>kept.where.round</comment>
        <translation>in Runde %1 von 13</translation>
    </message>
    <message>
        <source>A game left %1 on %2 is kept: you %3, PC %4.</source>
        <comment>kept.notice</comment>
        <translation>Ein Spiel ist aufbewahrt (%1, %2): du %3, PC %4.</translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <comment>title.continue</comment>
        <translation>&amp;Weiterspielen</translation>
    </message>
    <message>
        <source>&amp;Leave Game</source>
        <comment>title.leave</comment>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <comment>title.a.continue</comment>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>Leave Game</source>
        <comment>title.a.leave</comment>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Go on with the game left last time</source>
        <comment>title.a.continue_what</comment>
        <translation>Das zuletzt verlassene Spiel fortsetzen</translation>
    </message>
    <message>
        <source>No longer keep the game left last time</source>
        <comment>title.a.leave_what</comment>
        <translation>Das zuletzt verlassene Spiel nicht mehr aufbewahren</translation>
    </message>
    <message>
        <source>Continue Game, or Leave Game. Play Game starts a new game.</source>
        <comment>title.a.kept_choice</comment>
        <translation>Weiterspielen oder Verwerfen. Spielen beginnt ein neues Spiel.</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>…</source>
        <comment>stats.cost_pending</comment>
        <translation>…</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>stats.h.game</comment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Played</source>
        <comment>stats.h.played</comment>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>You</source>
        <comment>stats.you</comment>
        <translation>Du</translation>
    </message>
    <message>
        <source>PC</source>
        <comment>stats.pc</comment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>stats.h.cost</comment>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>Chart of what your decisions cost, game by game</source>
        <comment>stats.a.cost_chart</comment>
        <translation>Diagramm: was deine Entscheidungen gekostet haben, Spiel für Spiel</translation>
    </message>
    <message>
        <source>Game %1: your decisions cost %2 points</source>
        <comment>stats.cost_point</comment>
        <translation>Spiel %1: deine Entscheidungen kosteten %2 Punkte</translation>
    </message>
    <message>
        <source>No game judged yet.</source>
        <comment>stats.cost_none</comment>
        <translation>Noch kein Spiel bewertet.</translation>
    </message>
    <message>
        <source>Over %1 games your decisions cost %2 points a game against the best play; the first %3 cost %4 on average, the last %3 cost %5.</source>
        <comment>stats.a.cost_summary</comment>
        <translation>In %1 Spielen kosteten deine Entscheidungen gegenüber der besten Spielweise %2 Punkte pro Spiel; die ersten %3 kosteten im Schnitt %4, die letzten %3 kosteten %5.</translation>
    </message>
    <message>
        <source>What your decisions cost, game by game</source>
        <comment>stats.cost_chart.title</comment>
        <translation>Was deine Entscheidungen kosteten, Spiel für Spiel</translation>
    </message>
    <message>
        <source>games</source>
        <comment>stats.cost_chart.axis</comment>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Chart of the totals, yours against the PC&apos;s</source>
        <comment>stats.a.totals_chart</comment>
        <translation>Diagramm der Endsummen, deine gegen die des PCs</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <comment>stats.totals_none</comment>
        <translation>Noch keine Spiele.</translation>
    </message>
    <message>
        <source>One point a game, your total across and the PC&apos;s up. Your totals: lowest %1, middle %2, highest %3. The PC&apos;s: lowest %4, middle %5, highest %6.</source>
        <comment>stats.a.totals_summary</comment>
        <translation>Ein Punkt pro Spiel, deine Endsumme waagerecht und die des PCs senkrecht. Deine Endsummen: niedrigste %1, mittlere %2, höchste %3. Die des PCs: niedrigste %4, mittlere %5, höchste %6.</translation>
    </message>
    <message>
        <source>Totals: yours across, the PC&apos;s up</source>
        <comment>stats.totals_chart.title</comment>
        <translation>Endsummen: deine waagerecht, die des PCs senkrecht</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>stats.title</comment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Totals, fives of a kind and upper bonus</source>
        <comment>stats.a.totals_table</comment>
        <translation>Endsummen, Quintabbles und Bonus</translation>
    </message>
    <message>
        <source>Mean total</source>
        <comment>stats.mean</comment>
        <translation>Mittlere Endsumme</translation>
    </message>
    <message>
        <source>Best total</source>
        <comment>stats.best</comment>
        <translation>Beste Endsumme</translation>
    </message>
    <message>
        <source>Worst total</source>
        <comment>stats.worst</comment>
        <translation>Schlechteste Endsumme</translation>
    </message>
    <message>
        <source>Fives of a kind</source>
        <comment>stats.fives</comment>
        <translation>Quintabbles</translation>
    </message>
    <message>
        <source>Upper bonus</source>
        <comment>stats.bonus</comment>
        <translation>Bonus oben</translation>
    </message>
    <message>
        <source>Your games, the newest first</source>
        <comment>stats.a.games</comment>
        <translation>Deine Spiele, das neueste zuerst</translation>
    </message>
    <message>
        <source>Review Game</source>
        <comment>stats.review</comment>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>stats.return</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>No games yet: every game you finish is kept here.</source>
        <comment>stats.empty</comment>
        <translation>Noch keine Spiele: Jedes Spiel, das du beendest, wird hier aufbewahrt.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <comment>stats.unreadable</comment>
        <translation>Der Spielverlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Games played: %1. You won %2, lost %3 and drew %4.</source>
        <comment>stats.summary</comment>
        <translation>Gespielte Spiele: %1. Du hast %2 gewonnen, %3 verloren und %4 unentschieden gespielt.</translation>
    </message>
    <message>
        <source>%1% of games</source>
        <comment>stats.bonus_rate</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Working out the best play: %1% done.</source>
        <comment>stats.working.progress</comment>
        <translation>Die beste Spielweise wird berechnet: %1 % fertig.</translation>
    </message>
    <message>
        <source>Working out the best play...</source>
        <comment>stats.working</comment>
        <translation>Die beste Spielweise wird berechnet …</translation>
    </message>
    <message>
        <source>Judging your games: %1 of %2 done.</source>
        <comment>stats.judging</comment>
        <translation>Deine Spiele werden bewertet: %1 von %2 fertig.</translation>
    </message>
    <message>
        <source>This game could not be kept in the history (%1). The program keeps it and tries again after the next game.</source>
        <comment>history.not_kept</comment>
        <translation>Dieses Spiel konnte nicht im Spielverlauf aufbewahrt werden (%1). Das Programm behält es und versucht es nach dem nächsten Spiel noch einmal.</translation>
    </message>
    <message>
        <source>This game cannot be read from the history.</source>
        <comment>history.unreadable</comment>
        <translation>Dieses Spiel kann nicht aus dem Spielverlauf gelesen werden.</translation>
    </message>
</context>
<context>
    <name>frmSupport</name>
    <message>
        <source>Support</source>
        <comment>support.a.screen</comment>
        <translation>Support</translation>
    </message>
    <message>
        <source>Support</source>
        <comment>support.heading</comment>
        <translation>Support</translation>
    </message>
    <message>
        <source>For All Support Questions</source>
        <comment>support.questions</comment>
        <translation>Bei allen Fragen zum Spiel</translation>
    </message>
    <message>
        <source>Email Us at</source>
        <comment>support.email_us</comment>
        <translation>Schreib uns an</translation>
    </message>
    <message>
        <source>Or Visit Our Web Site at</source>
        <comment>support.visit</comment>
        <translation>Oder besuch unsere Website</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>support.return</comment>
        <translation>Zurück</translation>
    </message>
</context>
</TS>
