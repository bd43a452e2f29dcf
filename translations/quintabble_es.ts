<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>HighScores</name>
    <message>
        <source>You have a New High Score of %1. Type your name then click OK.</source>
        <comment>scores.prompt</comment>
        <translation>¡Nuevo récord: %1! Escribe tu nombre y pulsa OK.</translation>
    </message>
    <message>
        <source>YOU</source>
        <comment>scores.default_name</comment>
        <translation>TÚ</translation>
    </message>
    <message>
        <source>The high scores could not be saved in the file &quot;%1&quot;: %2.</source>
        <comment>scores.report.not_saved</comment>
        <translation>No se han podido guardar las puntuaciones en el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>
Nor in &quot;%1&quot;: %2.</source>
        <comment>scores.report.nor_in</comment>
        <translation>
Ni en «%1»: %2.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <comment>scores.reason.unreadable</comment>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>scores.reason.not_regular</comment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <comment>scores.reason.no_folder</comment>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message numerus="yes">
        <source>another copy of the game kept it locked for more than %n seconds</source>
        <comment>scores.reason.locked</comment>
        <translation>
            <numerusform>otra copia del juego lo tuvo bloqueado más de %n segundo</numerusform>
            <numerusform>otra copia del juego lo tuvo bloqueado más de %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be made (%2)</source>
        <comment>scores.reason.lock_refused</comment>
        <translation>no se puede crear su archivo de bloqueo «%1» (%2)</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a folder</source>
        <comment>scores.reason.lock_is.folder</comment>
        <translation>su archivo de bloqueo «%1» es una carpeta</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a named pipe</source>
        <comment>scores.reason.lock_is.pipe</comment>
        <translation>su archivo de bloqueo «%1» es una tubería con nombre</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a device</source>
        <comment>scores.reason.lock_is.device</comment>
        <translation>su archivo de bloqueo «%1» es un dispositivo</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a socket</source>
        <comment>scores.reason.lock_is.socket</comment>
        <translation>su archivo de bloqueo «%1» es un socket</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a symbolic link</source>
        <comment>scores.reason.lock_is.link</comment>
        <translation>su archivo de bloqueo «%1» es un enlace simbólico</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a regular file</source>
        <comment>scores.reason.lock_is.other</comment>
        <translation>su archivo de bloqueo «%1» no es un archivo normal</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <comment>scores.reason.sys.ENOSPC</comment>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <comment>scores.reason.sys.EDQUOT</comment>
        <translation>Cuota de disco superada</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <comment>scores.reason.sys.EROFS</comment>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <comment>scores.reason.sys.EACCES</comment>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <comment>scores.reason.sys.EPERM</comment>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <comment>scores.reason.sys.EIO</comment>
        <translation>Error de entrada/salida</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint: roll the dice. Expected final total %1.</source>
        <comment>hint.first_roll</comment>
        <translation>Consejo: tirar los dados. Total final esperado: %1.</translation>
    </message>
    <message>
        <source>Hint: %1 (marked): expected final total %2</source>
        <comment>hint.best</comment>
        <translation>Consejo: %1 (en verde): total final esperado %2</translation>
    </message>
    <message>
        <source>
Next best: %1</source>
        <comment>hint.next</comment>
        <translation>
Siguientes: %1</translation>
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
        <translation>retener %1</translation>
    </message>
    <message>
        <source>roll all five again</source>
        <comment>choice.reroll_all</comment>
        <translation>volver a tirar todos</translation>
    </message>
    <message>
        <source>keep all five</source>
        <comment>choice.stand</comment>
        <translation>plantarse</translation>
    </message>
    <message>
        <source>keep all five and score %1</source>
        <comment>choice.stand_score</comment>
        <translation>plantarse y anotar %1</translation>
    </message>
    <message>
        <source>score %1</source>
        <comment>choice.score</comment>
        <translation>anotar %1</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Instructions for Quintabble</source>
        <comment>instr.title</comment>
        <translation>Instrucciones de Quintabble</translation>
    </message>
    <message>
        <source>Object of the Game</source>
        <comment>instr.object.h</comment>
        <translation>Objetivo del juego</translation>
    </message>
    <message>
        <source>The object of Quintabble is to finish the game with a higher score than the PC. You and the PC play the same thirteen rounds, and whoever has the higher score at the end wins.</source>
        <comment>instr.object.1</comment>
        <translation>El objetivo de Quintabble es terminar la partida con más puntos que el PC. Tú y el PC jugáis las mismas trece rondas, y gana quien tenga más puntos al final.</translation>
    </message>
    <message>
        <source>Game Summary</source>
        <comment>instr.summary.h</comment>
        <translation>Resumen del juego</translation>
    </message>
    <message>
        <source>A game of Quintabble lasts 13 rounds. In every round each player takes one turn: the player rolls five dice up to three times and then scores the roll on one of the 13 lines of the scorecard.</source>
        <comment>instr.summary.1</comment>
        <translation>Una partida de Quintabble dura 13 rondas. En cada ronda, cada jugador juega un turno: tira cinco dados hasta tres veces y luego anota la tirada en una de las 13 casillas de la hoja de puntuación.</translation>
    </message>
    <message>
        <source>Each line can be scored only once. As the game goes on you may find that your dice fit none of your open lines, and then you have to take a zero on one of them. The game ends when both players have scored all 13 of their lines.</source>
        <comment>instr.summary.2</comment>
        <translation>Cada casilla solo se puede anotar una vez. A medida que avanza la partida, puede que tus dados no sirvan para ninguna de tus casillas libres, y entonces tendrás que anotar un cero en una de ellas. La partida termina cuando los dos jugadores han anotado sus 13 casillas.</translation>
    </message>
    <message>
        <source>Game Play</source>
        <comment>instr.play.h</comment>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Press &quot;NEW GAME&quot; to begin. To decide who starts, each player rolls one die, and the player with the higher die goes first.</source>
        <comment>instr.play.1</comment>
        <translation>Pulsa «JUGAR» para empezar. Para decidir quién empieza, cada jugador tira un dado, y empieza quien saque el número más alto.</translation>
    </message>
    <message>
        <source>In your turn you may roll the dice up to 3 times. The first roll always rolls all 5 dice. Press the &quot;Roll Dice&quot; button to roll.</source>
        <comment>instr.play.2</comment>
        <translation>En tu turno puedes tirar los dados hasta 3 veces. En la primera tirada se tiran siempre los 5 dados. Pulsa el botón «Tirar los dados» para tirar.</translation>
    </message>
    <message>
        <source>Before your second and your third roll you can keep any of the dice: press the &quot;HOLD&quot; button under a die to hold it. The die is marked &quot;HELD&quot; and is not rolled again. Changed your mind? Press the same button, which now reads &quot;CANCEL&quot;, and the die will be rolled with the others.</source>
        <comment>instr.play.3</comment>
        <translation>Antes de la segunda y la tercera tirada puedes quedarte con los dados que quieras: pulsa el botón «RETENER» debajo de un dado para retenerlo. El dado queda marcado como «FIJO» y no se vuelve a tirar. ¿Has cambiado de idea? Pulsa el mismo botón, que ahora dice «SOLTAR», y el dado se tirará con los demás.</translation>
    </message>
    <message>
        <source>If you hold all five dice before your third roll, you still press the roll button to go on. After the third roll the dice are final.</source>
        <comment>instr.play.4</comment>
        <translation>Si retienes los cinco dados antes de la tercera tirada, pulsa igualmente el botón de tirar para seguir. Después de la tercera tirada, los dados son definitivos.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <comment>instr.scoring.h</comment>
        <translation>Anotar puntos</translation>
    </message>
    <message>
        <source>When you have finished rolling, click the small round button beside a line of your column of the scorecard. The score that your dice make on that line is shown at once, and you may try other lines to see what they would score. When you have found the line you want, press &quot;Confirm Selection&quot;: the score is fixed and that line is closed for the rest of the game.</source>
        <comment>instr.scoring.1</comment>
        <translation>Cuando termines de tirar, pulsa el pequeño botón redondo junto a una casilla de tu columna en la hoja de puntuación. Verás al instante los puntos que tus dados dan en esa casilla, y puedes probar otras casillas para ver cuántos darían. Cuando encuentres la que quieres, pulsa «Confirmar»: los puntos quedan fijados y esa casilla se cierra para el resto de la partida.</translation>
    </message>
    <message>
        <source>You may fill the lines in any order. If your dice fit none of your open lines, you must still choose one, and it scores zero.</source>
        <comment>instr.scoring.2</comment>
        <translation>Puedes rellenar las casillas en cualquier orden. Si tus dados no sirven para ninguna de tus casillas libres, tienes que elegir una igualmente, y vale cero.</translation>
    </message>
    <message>
        <source>Upper Section</source>
        <comment>instr.upper.h</comment>
        <translation>Sección superior</translation>
    </message>
    <message>
        <source>Each line of the upper section, Ones to Sixes, counts only the dice that show its number. Take this roll:</source>
        <comment>instr.upper.1</comment>
        <translation>Cada casilla de la sección superior, de Unos a Seises, cuenta solo los dados que muestran su número. Fíjate en esta tirada:</translation>
    </message>
    <message>
        <source>It scores 9 on Threes, 0 on Ones, Twos or Fives, 4 on Fours and 6 on Sixes.</source>
        <comment>instr.upper.2</comment>
        <translation>Da 9 en Treses, 0 en Unos, Doses o Cincos, 4 en Cuatros y 6 en Seises.</translation>
    </message>
    <message>
        <source>If your upper lines add up to 63 points or more, you earn a bonus of 35 points.</source>
        <comment>instr.upper.3</comment>
        <translation>Si tus casillas superiores suman 63 puntos o más, ganas un bonus de 35 puntos.</translation>
    </message>
    <message>
        <source>Lower Section</source>
        <comment>instr.lower.h</comment>
        <translation>Sección inferior</translation>
    </message>
    <message>
        <source>The lower section has seven lines, each with a rule of its own:</source>
        <comment>instr.lower.1</comment>
        <translation>La sección inferior tiene siete casillas, cada una con su propia regla:</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <comment>instr.kind3.h</comment>
        <translation>Trío</translation>
    </message>
    <message>
        <source>At least three dice show the same number. The line scores the total of all five dice, so this roll scores 20:</source>
        <comment>instr.kind3.1</comment>
        <translation>Al menos tres dados muestran el mismo número. La casilla cuenta la suma de los cinco dados, así que esta tirada da 20:</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <comment>instr.kind4.h</comment>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>At least four dice show the same number. The line scores the total of all five dice, so this roll scores 18:</source>
        <comment>instr.kind4.1</comment>
        <translation>Al menos cuatro dados muestran el mismo número. La casilla cuenta la suma de los cinco dados, así que esta tirada da 18:</translation>
    </message>
    <message>
        <source>A roll like this also meets the rule for Three of a Kind, so you may score it there instead.</source>
        <comment>instr.kind4.2</comment>
        <translation>Una tirada así también cumple la regla del Trío, así que puedes anotarla allí si lo prefieres.</translation>
    </message>
    <message>
        <source>Full House</source>
        <comment>instr.full.h</comment>
        <translation>Full</translation>
    </message>
    <message>
        <source>Three dice of one number and two of another. A Full House always scores 25:</source>
        <comment>instr.full.1</comment>
        <translation>Tres dados de un número y dos de otro. Un Full siempre da 25:</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <comment>instr.low.h</comment>
        <translation>Escalera corta</translation>
    </message>
    <message>
        <source>Any four numbers in a row. A Low Straight always scores 30:</source>
        <comment>instr.low.1</comment>
        <translation>Cuatro números seguidos cualesquiera. Una Escalera corta siempre da 30:</translation>
    </message>
    <message>
        <source>High Straight</source>
        <comment>instr.high.h</comment>
        <translation>Escalera larga</translation>
    </message>
    <message>
        <source>Five numbers in a row. A High Straight always scores 40:</source>
        <comment>instr.high.1</comment>
        <translation>Cinco números seguidos. Una Escalera larga siempre da 40:</translation>
    </message>
    <message>
        <source>or</source>
        <comment>instr.high.or</comment>
        <translation>o</translation>
    </message>
    <message>
        <source>A High Straight may also be scored as a Low Straight.</source>
        <comment>instr.high.2</comment>
        <translation>Una Escalera larga también se puede anotar como Escalera corta.</translation>
    </message>
    <message>
        <source>Quintabble</source>
        <comment>instr.quint.h</comment>
        <translation>Quintabble</translation>
    </message>
    <message>
        <source>All five dice show the same number. A Quintabble always scores 50:</source>
        <comment>instr.quint.1</comment>
        <translation>Los cinco dados muestran el mismo número. Un Quintabble siempre da 50:</translation>
    </message>
    <message>
        <source>Once you have scored 50 on the Quintabble line, every further Quintabble you roll earns a bonus of 100 points. You then score it on any other open line that it fits, and it even counts in full as a Low Straight or a High Straight.</source>
        <comment>instr.quint.2</comment>
        <translation>Cuando ya tienes 50 en la casilla de Quintabble, cada nuevo Quintabble que saques te da un bonus de 100 puntos. Entonces lo anotas en cualquier otra casilla libre en la que encaje, y hasta cuenta entero como Escalera corta o Escalera larga.</translation>
    </message>
    <message>
        <source>Chance</source>
        <comment>instr.chance.h</comment>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Any roll at all: Chance scores the total of all five dice. It is the one place for a roll that fits nowhere else. This roll scores 15:</source>
        <comment>instr.chance.1</comment>
        <translation>Cualquier tirada: la Chance cuenta la suma de los cinco dados. Es el sitio para una tirada que no encaja en ningún otro. Esta tirada da 15:</translation>
    </message>
    <message>
        <source>End of the Game</source>
        <comment>instr.end.h</comment>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>When both players have scored all 13 lines, the higher score wins and the high-score table is shown. If your score is higher than the lowest score in the table, you are invited to enter your name.</source>
        <comment>instr.end.1</comment>
        <translation>Cuando los dos jugadores han anotado sus 13 casillas, gana la puntuación más alta y aparece la tabla de mejores puntuaciones. Si tu puntuación supera la más baja de la tabla, se te pedirá que escribas tu nombre.</translation>
    </message>
    <message>
        <source>Hint and Game Review</source>
        <comment>instr.coach.h</comment>
        <translation>Consejo y análisis de la partida</translation>
    </message>
    <message>
        <source>In your turn the Game menu&apos;s Hint (or the key H) marks the dice worth keeping, or the line worth scoring, and shows beneath the scorecard the best choices with the final total each can be expected to reach. It only advises: nothing is held or chosen for you, and the marks stay until the dice or your holds change.</source>
        <comment>instr.coach.1</comment>
        <translation>En tu turno, Consejo en el menú Partida (o la tecla H) marca los dados que conviene retener, o la casilla que conviene anotar, y muestra bajo la hoja de puntuación las mejores opciones con el total final que cabe esperar de cada una. Solo aconseja: no se retiene ni se elige nada por ti, y las marcas siguen ahí hasta que cambien los dados o los que tienes retenidos.</translation>
    </message>
    <message>
        <source>When a game ends, the Game Review shows each of your turns beside the best play with the dice you really rolled, what each choice cost in expected points, and a chart of your expected final total through the game. The Game menu opens it again.</source>
        <comment>instr.coach.2</comment>
        <translation>Al terminar una partida, el Análisis de la partida muestra cada uno de tus turnos junto a la mejor jugada con los dados que de verdad sacaste, lo que costó cada decisión en puntos esperados y un gráfico de tu total final esperado a lo largo de la partida. El menú Partida lo vuelve a abrir.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>instr.keys.h</comment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>The whole game plays from the keyboard. Enter or the space bar presses the button with the focus: &quot;Roll Dice&quot;, &quot;Confirm Selection&quot;, &quot;NEW GAME&quot;. The keys 1 to 5 hold a die or let it go. When you choose a line, the arrow keys go from one open line to the next, showing what each would score, and Enter confirms. H asks for a hint, Ctrl+N starts a new game, F1 opens these instructions, and F10 (or Alt+G and Alt+H) opens the menus. Tab goes from control to control; in these instructions the arrow keys move through the text.</source>
        <comment>instr.keys.1</comment>
        <translation>Todo el juego se puede jugar con el teclado. Intro o la barra espaciadora pulsan el botón que tiene el foco: «Tirar los dados», «Confirmar», «JUGAR». Las teclas 1 a 5 retienen un dado o lo sueltan. Al elegir una casilla, las flechas pasan de una casilla libre a la siguiente mostrando lo que daría cada una, e Intro confirma. H pide un consejo, Ctrl+N empieza una partida nueva, F1 abre estas instrucciones y F10 (o Alt+P y Alt+Y) abre los menús. Tab pasa de un control a otro; en estas instrucciones, las flechas recorren el texto.</translation>
    </message>
    <message>
        <source>With a screen reader such as Orca you hear every roll&apos;s dice, the game&apos;s messages as they change, the PC&apos;s rolls and the dice it keeps, each line&apos;s score as you move over the lines, the hint, and the result. The Options screen sets the game&apos;s pace: normal, fast, or the PC&apos;s turn at once.</source>
        <comment>instr.keys.2</comment>
        <translation>Con un lector de pantalla como Orca oyes los dados de cada tirada, los mensajes del juego cuando cambian, las tiradas del PC y los dados que retiene, los puntos de cada casilla al pasar por ellas, el consejo y el resultado. La pantalla Opciones ajusta el ritmo de juego: normal, rápido o el turno del PC al instante.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>LET&apos;S SEE WHO GOES FIRST</source>
        <comment>msg.rolloff.start</comment>
        <translation>A VER QUIÉN EMPIEZA</translation>
    </message>
    <message>
        <source>CLICK BELOW TO ROLL DICE</source>
        <comment>msg.click_to_roll</comment>
        <translation>PULSA ABAJO PARA TIRAR</translation>
    </message>
    <message>
        <source>YOU ROLLED  %1</source>
        <comment>msg.you_rolled</comment>
        <translation>HAS SACADO UN %1</translation>
    </message>
    <message>
        <source>PC&apos;S TURN</source>
        <comment>msg.pc_turn_short</comment>
        <translation>TURNO DEL PC</translation>
    </message>
    <message>
        <source>PC ROLLED  %1</source>
        <comment>msg.pc_rolled</comment>
        <translation>EL PC HA SACADO UN %1</translation>
    </message>
    <message>
        <source>PC WILL GO FIRST</source>
        <comment>msg.pc_first</comment>
        <translation>EMPIEZA EL PC</translation>
    </message>
    <message>
        <source>YOU MAY GO FIRST</source>
        <comment>msg.you_first</comment>
        <translation>EMPIEZAS TÚ</translation>
    </message>
    <message>
        <source>THE SAME - LET&apos;S TRY AGAIN</source>
        <comment>msg.tie</comment>
        <translation>EMPATE - OTRA VEZ</translation>
    </message>
    <message>
        <source>*****     YOU  WIN     *****</source>
        <comment>msg.you_win</comment>
        <translation>*****     TÚ GANAS     *****</translation>
    </message>
    <message>
        <source>*****     PC  WINS     *****</source>
        <comment>msg.pc_wins</comment>
        <translation>*****     GANA EL PC     *****</translation>
    </message>
    <message>
        <source>*****    DRAWN GAME    *****</source>
        <comment>msg.drawn</comment>
        <translation>*****      EMPATE      *****</translation>
    </message>
    <message>
        <source>*****    YOUR  TURN    *****</source>
        <comment>msg.your_turn</comment>
        <translation>*****    TU TURNO    *****</translation>
    </message>
    <message>
        <source>USE BUTTONS TO HOLD DICE AND CANCEL HOLD</source>
        <comment>msg.hold_help</comment>
        <translation>RETÉN O SUELTA DADOS</translation>
    </message>
    <message>
        <source>WHEN FINISHED - </source>
        <comment>msg.when_finished</comment>
        <translation>LUEGO - </translation>
    </message>
    <message>
        <source>CLICK BUTTON BESIDE SELECTED SCORE LINE</source>
        <comment>msg.choose_line</comment>
        <translation>PULSA EL BOTÓN DE UNA CASILLA</translation>
    </message>
    <message>
        <source>YOUR FIRST DICE ROLL</source>
        <comment>msg.your_roll.1</comment>
        <translation>TU PRIMERA TIRADA</translation>
    </message>
    <message>
        <source>YOUR SECOND DICE ROLL</source>
        <comment>msg.your_roll.2</comment>
        <translation>TU SEGUNDA TIRADA</translation>
    </message>
    <message>
        <source>YOUR THIRD DICE ROLL</source>
        <comment>msg.your_roll.3</comment>
        <translation>TU TERCERA TIRADA</translation>
    </message>
    <message>
        <source>*****    PC&apos;s  TURN    *****</source>
        <comment>msg.pc_turn</comment>
        <translation>*****    TURNO DEL PC    *****</translation>
    </message>
    <message>
        <source>FIRST DICE ROLL</source>
        <comment>msg.pc_roll.1</comment>
        <translation>PRIMERA TIRADA</translation>
    </message>
    <message>
        <source>SECOND DICE ROLL</source>
        <comment>msg.pc_roll.2</comment>
        <translation>SEGUNDA TIRADA</translation>
    </message>
    <message>
        <source>THIRD DICE ROLL</source>
        <comment>msg.pc_roll.3</comment>
        <translation>TERCERA TIRADA</translation>
    </message>
    <message>
        <source>HOLDING NONE</source>
        <comment>msg.holding_none</comment>
        <translation>NINGÚN DADO RETENIDO</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO ONES</source>
        <comment>score.upper.1.0</comment>
        <translation>0 PUNTOS: SIN UNOS</translation>
    </message>
    <message>
        <source>SCORE  1 FOR ONE ONE</source>
        <comment>score.upper.1.1</comment>
        <translation>1 PUNTO CON UN UNO</translation>
    </message>
    <message>
        <source>SCORE  2 FOR TWO ONES</source>
        <comment>score.upper.1.2</comment>
        <translation>2 PUNTOS CON DOS UNOS</translation>
    </message>
    <message>
        <source>SCORE  3 FOR THREE ONES</source>
        <comment>score.upper.1.3</comment>
        <translation>3 PUNTOS CON TRES UNOS</translation>
    </message>
    <message>
        <source>SCORE  4 FOR FOUR ONES</source>
        <comment>score.upper.1.4</comment>
        <translation>4 PUNTOS CON CUATRO UNOS</translation>
    </message>
    <message>
        <source>SCORE  5 FOR FIVE ONES</source>
        <comment>score.upper.1.5</comment>
        <translation>5 PUNTOS CON CINCO UNOS</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO TWOS</source>
        <comment>score.upper.2.0</comment>
        <translation>0 PUNTOS: SIN DOSES</translation>
    </message>
    <message>
        <source>SCORE  2 FOR ONE TWO</source>
        <comment>score.upper.2.1</comment>
        <translation>2 PUNTOS CON UN DOS</translation>
    </message>
    <message>
        <source>SCORE  4 FOR TWO TWOS</source>
        <comment>score.upper.2.2</comment>
        <translation>4 PUNTOS CON DOS DOSES</translation>
    </message>
    <message>
        <source>SCORE  6 FOR THREE TWOS</source>
        <comment>score.upper.2.3</comment>
        <translation>6 PUNTOS CON TRES DOSES</translation>
    </message>
    <message>
        <source>SCORE  8 FOR FOUR TWOS</source>
        <comment>score.upper.2.4</comment>
        <translation>8 PUNTOS CON CUATRO DOSES</translation>
    </message>
    <message>
        <source>SCORE  10 FOR FIVE TWOS</source>
        <comment>score.upper.2.5</comment>
        <translation>10 PUNTOS CON CINCO DOSES</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO THREES</source>
        <comment>score.upper.3.0</comment>
        <translation>0 PUNTOS: SIN TRESES</translation>
    </message>
    <message>
        <source>SCORE  3 FOR ONE THREE</source>
        <comment>score.upper.3.1</comment>
        <translation>3 PUNTOS CON UN TRES</translation>
    </message>
    <message>
        <source>SCORE  6 FOR TWO THREES</source>
        <comment>score.upper.3.2</comment>
        <translation>6 PUNTOS CON DOS TRESES</translation>
    </message>
    <message>
        <source>SCORE  9 FOR THREE THREES</source>
        <comment>score.upper.3.3</comment>
        <translation>9 PUNTOS CON TRES TRESES</translation>
    </message>
    <message>
        <source>SCORE  12 FOR FOUR THREES</source>
        <comment>score.upper.3.4</comment>
        <translation>12 PUNTOS CON CUATRO TRESES</translation>
    </message>
    <message>
        <source>SCORE  15 FOR FIVE THREES</source>
        <comment>score.upper.3.5</comment>
        <translation>15 PUNTOS CON CINCO TRESES</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO FOURS</source>
        <comment>score.upper.4.0</comment>
        <translation>0 PUNTOS: SIN CUATROS</translation>
    </message>
    <message>
        <source>SCORE  4 FOR ONE FOUR</source>
        <comment>score.upper.4.1</comment>
        <translation>4 PUNTOS CON UN CUATRO</translation>
    </message>
    <message>
        <source>SCORE  8 FOR TWO FOURS</source>
        <comment>score.upper.4.2</comment>
        <translation>8 PUNTOS CON DOS CUATROS</translation>
    </message>
    <message>
        <source>SCORE  12 FOR THREE FOURS</source>
        <comment>score.upper.4.3</comment>
        <translation>12 PUNTOS CON TRES CUATROS</translation>
    </message>
    <message>
        <source>SCORE  16 FOR FOUR FOURS</source>
        <comment>score.upper.4.4</comment>
        <translation>16 PUNTOS CON CUATRO CUATROS</translation>
    </message>
    <message>
        <source>SCORE  20 FOR FIVE FOURS</source>
        <comment>score.upper.4.5</comment>
        <translation>20 PUNTOS CON CINCO CUATROS</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO FIVES</source>
        <comment>score.upper.5.0</comment>
        <translation>0 PUNTOS: SIN CINCOS</translation>
    </message>
    <message>
        <source>SCORE  5 FOR ONE FIVE</source>
        <comment>score.upper.5.1</comment>
        <translation>5 PUNTOS CON UN CINCO</translation>
    </message>
    <message>
        <source>SCORE  10 FOR TWO FIVES</source>
        <comment>score.upper.5.2</comment>
        <translation>10 PUNTOS CON DOS CINCOS</translation>
    </message>
    <message>
        <source>SCORE  15 FOR THREE FIVES</source>
        <comment>score.upper.5.3</comment>
        <translation>15 PUNTOS CON TRES CINCOS</translation>
    </message>
    <message>
        <source>SCORE  20 FOR FOUR FIVES</source>
        <comment>score.upper.5.4</comment>
        <translation>20 PUNTOS CON CUATRO CINCOS</translation>
    </message>
    <message>
        <source>SCORE  25 FOR FIVE FIVES</source>
        <comment>score.upper.5.5</comment>
        <translation>25 PUNTOS CON CINCO CINCOS</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO SIXES</source>
        <comment>score.upper.6.0</comment>
        <translation>0 PUNTOS: SIN SEISES</translation>
    </message>
    <message>
        <source>SCORE  6 FOR ONE SIX</source>
        <comment>score.upper.6.1</comment>
        <translation>6 PUNTOS CON UN SEIS</translation>
    </message>
    <message>
        <source>SCORE  12 FOR TWO SIXES</source>
        <comment>score.upper.6.2</comment>
        <translation>12 PUNTOS CON DOS SEISES</translation>
    </message>
    <message>
        <source>SCORE  18 FOR THREE SIXES</source>
        <comment>score.upper.6.3</comment>
        <translation>18 PUNTOS CON TRES SEISES</translation>
    </message>
    <message>
        <source>SCORE  24 FOR FOUR SIXES</source>
        <comment>score.upper.6.4</comment>
        <translation>24 PUNTOS CON CUATRO SEISES</translation>
    </message>
    <message>
        <source>SCORE  30 FOR FIVE SIXES</source>
        <comment>score.upper.6.5</comment>
        <translation>30 PUNTOS CON CINCO SEISES</translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR THREE OF A KIND</source>
        <comment>score.line.10</comment>
        <translation>
            <numerusform>%n PUNTO EN TRÍO</numerusform>
            <numerusform>%n PUNTOS EN TRÍO</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR FOUR OF A KIND</source>
        <comment>score.line.11</comment>
        <translation>
            <numerusform>%n PUNTO EN PÓQUER</numerusform>
            <numerusform>%n PUNTOS EN PÓQUER</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR A FULL HOUSE</source>
        <comment>score.line.12</comment>
        <translation>
            <numerusform>%n PUNTO EN FULL</numerusform>
            <numerusform>%n PUNTOS EN FULL</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR A LOW STRAIGHT</source>
        <comment>score.line.13</comment>
        <translation>
            <numerusform>%n PUNTO EN ESCALERA CORTA</numerusform>
            <numerusform>%n PUNTOS EN ESCALERA CORTA</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR A HIGH STRAIGHT</source>
        <comment>score.line.14</comment>
        <translation>
            <numerusform>%n PUNTO EN ESCALERA LARGA</numerusform>
            <numerusform>%n PUNTOS EN ESCALERA LARGA</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR QUINTABBLE</source>
        <comment>score.line.15</comment>
        <translation>
            <numerusform>%n PUNTO EN QUINTABBLE</numerusform>
            <numerusform>%n PUNTOS EN QUINTABBLE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR CHANCE</source>
        <comment>score.line.16</comment>
        <translation>
            <numerusform>%n PUNTO EN CHANCE</numerusform>
            <numerusform>%n PUNTOS EN CHANCE</numerusform>
        </translation>
    </message>
    <message>
        <source>PLUS 100 FOR EXTRA QUINTABBLE</source>
        <comment>score.extra_bonus</comment>
        <translation>MÁS 100 POR OTRO QUINTABBLE</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Are you sure you want to start a new game ?</source>
        <comment>question.new_game</comment>
        <translation>¿Seguro que quieres empezar una partida nueva?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave Quintabble  ?</source>
        <comment>question.exit</comment>
        <translation>¿Seguro que quieres salir de Quintabble?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores ?</source>
        <comment>question.clear_scores</comment>
        <translation>¿Seguro que quieres borrar todas las puntuaciones?</translation>
    </message>
    <message>
        <source>The desktop could not open a new e-mail message.</source>
        <comment>support.mail_failed</comment>
        <translation>El escritorio no ha podido abrir un mensaje de correo nuevo.</translation>
    </message>
    <message>
        <source>The desktop could not open the web site in a browser.</source>
        <comment>support.web_failed</comment>
        <translation>El escritorio no ha podido abrir la web en un navegador.</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept, so it will be lost if the program ends before it does:
%1</source>
        <comment>kept.write_failed</comment>
        <translation>La partida en curso no se puede guardar, así que se perderá si el programa termina antes que ella:
%1</translation>
    </message>
</context>
<context>
    <name>RowCaption</name>
    <message>
        <source>ONES</source>
        <comment>row.1</comment>
        <translation>UNOS</translation>
    </message>
    <message>
        <source>TWOS</source>
        <comment>row.2</comment>
        <translation>DOSES</translation>
    </message>
    <message>
        <source>THREES</source>
        <comment>row.3</comment>
        <translation>TRESES</translation>
    </message>
    <message>
        <source>FOURS</source>
        <comment>row.4</comment>
        <translation>CUATROS</translation>
    </message>
    <message>
        <source>FIVES</source>
        <comment>row.5</comment>
        <translation>CINCOS</translation>
    </message>
    <message>
        <source>SIXES</source>
        <comment>row.6</comment>
        <translation>SEISES</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <comment>row.7</comment>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>BONUS if 63 or over</source>
        <comment>row.8</comment>
        <translation>BONUS con 63 o más</translation>
    </message>
    <message>
        <source>TOTAL OF UPPER SECTION</source>
        <comment>row.9</comment>
        <translation>TOTAL SECCIÓN SUPERIOR</translation>
    </message>
    <message>
        <source>THREE OF A KIND</source>
        <comment>row.10</comment>
        <translation>TRÍO</translation>
    </message>
    <message>
        <source>FOUR OF A KIND</source>
        <comment>row.11</comment>
        <translation>PÓQUER</translation>
    </message>
    <message>
        <source>FULL HOUSE</source>
        <comment>row.12</comment>
        <translation>FULL</translation>
    </message>
    <message>
        <source>LOW STRAIGHT</source>
        <comment>row.13</comment>
        <translation>ESCALERA CORTA</translation>
    </message>
    <message>
        <source>HIGH STRAIGHT</source>
        <comment>row.14</comment>
        <translation>ESCALERA LARGA</translation>
    </message>
    <message>
        <source>CHANCE</source>
        <comment>row.16</comment>
        <translation>CHANCE</translation>
    </message>
    <message>
        <source>TOTAL OF LOWER SECTION</source>
        <comment>row.17</comment>
        <translation>TOTAL SECCIÓN INFERIOR</translation>
    </message>
    <message>
        <source>UPPER SECTION</source>
        <comment>row.18</comment>
        <translation>SECCIÓN SUPERIOR</translation>
    </message>
    <message>
        <source>GRAND TOTAL</source>
        <comment>row.19</comment>
        <translation>TOTAL GENERAL</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>one</source>
        <comment>face.1</comment>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <comment>face.2</comment>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <comment>face.3</comment>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <comment>face.4</comment>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <comment>face.5</comment>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <comment>face.6</comment>
        <translation>seis</translation>
    </message>
    <message>
        <source>You rolled %1</source>
        <comment>speech.you_rolled</comment>
        <translation>Has sacado %1</translation>
    </message>
    <message>
        <source>PC rolled %1</source>
        <comment>speech.pc_rolled</comment>
        <translation>El PC ha sacado %1</translation>
    </message>
    <message>
        <source>PC keeps %1</source>
        <comment>speech.pc_keeps</comment>
        <translation>El PC retiene %1</translation>
    </message>
    <message>
        <source>PC keeps all five</source>
        <comment>speech.pc_keeps_all</comment>
        <translation>El PC retiene los cinco</translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <comment>speech.die_held</comment>
        <translation>Dado %1: %2, retenido</translation>
    </message>
    <message>
        <source>Die %1: %2, not held</source>
        <comment>speech.die_free</comment>
        <translation>Dado %1: %2, no retenido</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>speech.dice_none_held</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1; die %2 held</source>
        <comment>speech.dice_one_held</comment>
        <translation>%1; dado %2 retenido</translation>
    </message>
    <message>
        <source>%1; dice %2 held</source>
        <comment>speech.dice_some_held</comment>
        <translation>%1; dados %2 retenidos</translation>
    </message>
    <message>
        <source>%1; all held</source>
        <comment>speech.dice_all_held</comment>
        <translation>%1; todos retenidos</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list.sep</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment>list.last</comment>
        <translation> y </translation>
    </message>
    <message numerus="yes">
        <source>scores %n</source>
        <comment>preview.plain</comment>
        <translation>
            <numerusform>da %n punto</numerusform>
            <numerusform>da %n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scores %n and %1 for the extra Quintabble</source>
        <comment>preview.extra</comment>
        <translation>
            <numerusform>da %n punto y %1 por el Quintabble extra</numerusform>
            <numerusform>da %n puntos y %1 por el Quintabble extra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scores %n and the bonus of %1</source>
        <comment>preview.bonus</comment>
        <translation>
            <numerusform>da %n punto y el bonus de %1</numerusform>
            <numerusform>da %n puntos y el bonus de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scores %n and %1 for the extra Quintabble and the bonus of %2</source>
        <comment>preview.extra_bonus</comment>
        <translation>
            <numerusform>da %n punto, %1 por el Quintabble extra y el bonus de %2</numerusform>
            <numerusform>da %n puntos, %1 por el Quintabble extra y el bonus de %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Final totals: you %1, PC %2</source>
        <comment>speech.final_totals</comment>
        <translation>Totales finales: tú %1, PC %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <comment>about.a.screen</comment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quintabble icon</source>
        <comment>about.a.icon</comment>
        <translation>Icono de Quintabble</translation>
    </message>
    <message>
        <source>Version %1</source>
        <comment>about.version</comment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>about.from</comment>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Free software: GNU GPL 3 or later</source>
        <comment>about.licence</comment>
        <translation>Software libre: GNU GPL 3 o posterior</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>about.ok</comment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmGame</name>
    <message>
        <source>YOU</source>
        <comment>game.caption.you</comment>
        <translation>TÚ</translation>
    </message>
    <message>
        <source>UPPER SECTION</source>
        <comment>game.caption.upper</comment>
        <translation>SECCIÓN SUPERIOR</translation>
    </message>
    <message>
        <source>LOWER SECTION</source>
        <comment>game.caption.lower</comment>
        <translation>SECCIÓN INFERIOR</translation>
    </message>
    <message>
        <source>Score only 1s</source>
        <comment>game.note.only.1</comment>
        <translation>Suma de los 1</translation>
    </message>
    <message>
        <source>Score only 2s</source>
        <comment>game.note.only.2</comment>
        <translation>Suma de los 2</translation>
    </message>
    <message>
        <source>Score only 3s</source>
        <comment>game.note.only.3</comment>
        <translation>Suma de los 3</translation>
    </message>
    <message>
        <source>Score only 4s</source>
        <comment>game.note.only.4</comment>
        <translation>Suma de los 4</translation>
    </message>
    <message>
        <source>Score only 5s</source>
        <comment>game.note.only.5</comment>
        <translation>Suma de los 5</translation>
    </message>
    <message>
        <source>Score only 6s</source>
        <comment>game.note.only.6</comment>
        <translation>Suma de los 6</translation>
    </message>
    <message>
        <source>Score 25</source>
        <comment>game.note.score.25</comment>
        <translation>25 puntos</translation>
    </message>
    <message>
        <source>Score 30</source>
        <comment>game.note.score.30</comment>
        <translation>30 puntos</translation>
    </message>
    <message>
        <source>Score 40</source>
        <comment>game.note.score.40</comment>
        <translation>40 puntos</translation>
    </message>
    <message>
        <source>Score 50</source>
        <comment>game.note.score.50</comment>
        <translation>50 puntos</translation>
    </message>
    <message>
        <source>HELD</source>
        <comment>game.held</comment>
        <translation>FIJO</translation>
    </message>
    <message>
        <source>HOLD</source>
        <comment>game.hold</comment>
        <translation>RETENER</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <comment>game.cancel</comment>
        <translation>SOLTAR</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <comment>game.roll_dice</comment>
        <translation>Tirar los dados</translation>
    </message>
    <message>
        <source>Confirm Selection</source>
        <comment>game.confirm</comment>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <comment>game.new_game</comment>
        <translation>JUGAR</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>game.a.screen</comment>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Dice</source>
        <comment>game.a.dice</comment>
        <translation>Dados</translation>
    </message>
    <message>
        <source>rolling</source>
        <comment>game.a.rolling</comment>
        <translation>rodando</translation>
    </message>
    <message>
        <source>Dice cup</source>
        <comment>game.a.cup</comment>
        <translation>Cubilete</translation>
    </message>
    <message>
        <source>Arrow to PC, %1</source>
        <comment>game.a.arrow</comment>
        <translation>Flecha hacia el PC, %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <comment>game.a.die</comment>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>, held</source>
        <comment>game.a.die_held</comment>
        <translation>, retenido</translation>
    </message>
    <message>
        <source>, worth keeping</source>
        <comment>game.a.die_worth</comment>
        <translation>, conviene retenerlo</translation>
    </message>
    <message>
        <source>Hold die %1</source>
        <comment>game.a.hold</comment>
        <translation>Retener el dado %1</translation>
    </message>
    <message>
        <source>Cancel hold of die %1</source>
        <comment>game.a.cancel</comment>
        <translation>Soltar el dado %1</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <comment>game.a.cell</comment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>game.a.empty</comment>
        <translation>vacía</translation>
    </message>
    <message>
        <source> Worth scoring.</source>
        <comment>game.a.worth_scoring</comment>
        <translation> Casilla recomendada.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>game.a.preview_end</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Hint: working out the best play...</source>
        <comment>hint.working</comment>
        <translation>Consejo: calculando la mejor jugada…</translation>
    </message>
    <message>
        <source>Hint: working out the best play, %1% done</source>
        <comment>hint.working_progress</comment>
        <translation>Consejo: calculando la mejor jugada, %1 % hecho</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Instructions</source>
        <comment>help.a.screen</comment>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Instructions for Quintabble</source>
        <comment>help.a.viewer</comment>
        <translation>Instrucciones de Quintabble</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>help.return</comment>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;Game</source>
        <comment>menu.game</comment>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>menu.new_game</comment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <comment>menu.scores</comment>
        <translation>&amp;Mejores puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>menu.options</comment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>menu.hint</comment>
        <translation>&amp;Consejo</translation>
    </message>
    <message>
        <source>Game &amp;Review</source>
        <comment>menu.review</comment>
        <translation>&amp;Análisis de la partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>menu.exit</comment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu.help</comment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <comment>menu.instructions</comment>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <comment>menu.support</comment>
        <translation>&amp;Soporte</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>menu.about</comment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Statis&amp;tics</source>
        <comment>menu.statistics</comment>
        <translation>Es&amp;tadísticas</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <comment>options.a.screen</comment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>options.title</comment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>options.ok</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>options.sound</comment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sounds Off</source>
        <comment>options.sound_off</comment>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>Sounds On</source>
        <comment>options.sound_on</comment>
        <translation>Con sonido</translation>
    </message>
    <message>
        <source>Game pace</source>
        <comment>options.pace</comment>
        <translation>Ritmo de juego</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>options.pace.normal</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>options.pace.fast</comment>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Instant PC</source>
        <comment>options.pace.instant</comment>
        <translation>PC al instante</translation>
    </message>
    <message>
        <source>every pause and animation as long as the game was made with</source>
        <comment>options.pace.normal_d</comment>
        <translation>pausas y animaciones con su duración original</translation>
    </message>
    <message>
        <source>every pause and animation at a quarter</source>
        <comment>options.pace.fast_d</comment>
        <translation>pausas y animaciones reducidas a la cuarta parte</translation>
    </message>
    <message>
        <source>the PC&apos;s turn shown at once, the rest fast</source>
        <comment>options.pace.instant_d</comment>
        <translation>el turno del PC al instante, el resto rápido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>options.pace.tooltip</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Window size</source>
        <comment>options.size</comment>
        <translation>Tamaño de ventana</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>options.size.option</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Window size %1 %</source>
        <comment>options.size.a</comment>
        <translation>Tamaño de ventana %1 %</translation>
    </message>
    <message>
        <source>The new size shows when Quintabble next starts.</source>
        <comment>options.size.note</comment>
        <translation>El nuevo tamaño se verá la próxima vez que abras Quintabble.</translation>
    </message>
</context>
<context>
    <name>frmReview</name>
    <message>
        <source>Game Review</source>
        <comment>review.a.screen</comment>
        <translation>Análisis de la partida</translation>
    </message>
    <message>
        <source>Game Review</source>
        <comment>review.title</comment>
        <translation>Análisis de la partida</translation>
    </message>
    <message>
        <source>Game Review. %1</source>
        <comment>review.said</comment>
        <translation>Análisis de la partida. %1</translation>
    </message>
    <message>
        <source>Your turns</source>
        <comment>review.a.turns</comment>
        <translation>Tus turnos</translation>
    </message>
    <message>
        <source>Round</source>
        <comment>review.h.round</comment>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>You kept and scored</source>
        <comment>review.h.played</comment>
        <translation>Retenido y anotado</translation>
    </message>
    <message>
        <source>Best with your dice</source>
        <comment>review.h.best</comment>
        <translation>Lo mejor con tus dados</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>review.h.cost</comment>
        <translation>Coste</translation>
    </message>
    <message>
        <source>none</source>
        <comment>review.none</comment>
        <translation>ninguno</translation>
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
        <translation>plantarse: %1</translation>
    </message>
    <message>
        <source>Chart of your expected final total</source>
        <comment>review.a.chart</comment>
        <translation>Gráfico de tu total final esperado</translation>
    </message>
    <message>
        <source>Your expected final total</source>
        <comment>review.chart.title</comment>
        <translation>Tu total final esperado</translation>
    </message>
    <message>
        <source>end</source>
        <comment>review.chart.end</comment>
        <translation>fin</translation>
    </message>
    <message>
        <source>before round %1: %2</source>
        <comment>review.point.before</comment>
        <translation>antes de la ronda %1: %2</translation>
    </message>
    <message>
        <source>at the end: %2</source>
        <comment>review.point.end</comment>
        <translation>al final: %2</translation>
    </message>
    <message>
        <source>; </source>
        <comment>review.point_sep</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Working out the best play: %1% done.</source>
        <comment>review.working.progress</comment>
        <translation>Calculando la mejor jugada: %1 % hecho.</translation>
    </message>
    <message>
        <source>Working out the best play...</source>
        <comment>review.working</comment>
        <translation>Calculando la mejor jugada…</translation>
    </message>
    <message>
        <source> What your play cost follows.</source>
        <comment>review.working.more</comment>
        <translation> Después verás lo que te costó tu juego.</translation>
    </message>
    <message>
        <source>Your play cost %1 points against the best play; the PC&apos;s rules cost %2.

Final totals: you %3, PC %4.</source>
        <comment>review.verdict</comment>
        <translation>Tu juego costó %1 puntos frente a la mejor jugada; las reglas del PC costaron %2.

Totales finales: tú %3, PC %4.</translation>
    </message>
    <message>
        <source>

A cost is what a choice gave away of the expected final total. Best with your dice: after each of your rolls, the best keep with the dice you really rolled, then the best line.</source>
        <comment>review.explain</comment>
        <translation>

El coste es lo que una decisión hizo perder del total final esperado. Lo mejor con tus dados: tras cada tirada, lo mejor que podías retener con los dados que de verdad sacaste y, al final, la mejor casilla.</translation>
    </message>
    <message>
        <source>Round %1</source>
        <comment>review.d.round</comment>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>Round %1: your expected final total before it %2</source>
        <comment>review.d.round_expected</comment>
        <translation>Ronda %1: tu total final esperado al empezar: %2</translation>
    </message>
    <message>
        <source>Roll %1: %2</source>
        <comment>review.d.roll</comment>
        <translation>Tirada %1: %2</translation>
    </message>
    <message>
        <source>Roll %1 (%2)</source>
        <comment>review.d.roll_at</comment>
        <translation>Tirada %1 (%2)</translation>
    </message>
    <message>
        <source>Line (%1)</source>
        <comment>review.d.line_at</comment>
        <translation>Casilla (%1)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>review.d.decision</comment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>; best: %1, %2; cost %3</source>
        <comment>review.d.worse</comment>
        <translation>; lo mejor: %1, %2; coste %3</translation>
    </message>
    <message>
        <source>: the best</source>
        <comment>review.d.best</comment>
        <translation>: la mejor opción</translation>
    </message>
    <message>
        <source>you keep %1</source>
        <comment>review.you.keep</comment>
        <translation>retienes %1</translation>
    </message>
    <message>
        <source>you roll all five again</source>
        <comment>review.you.reroll_all</comment>
        <translation>vuelves a tirar todos</translation>
    </message>
    <message>
        <source>you keep all five</source>
        <comment>review.you.stand</comment>
        <translation>te plantas</translation>
    </message>
    <message>
        <source>you keep all five and score %1</source>
        <comment>review.you.stand_score</comment>
        <translation>te plantas y anotas %1</translation>
    </message>
    <message>
        <source>you score %1</source>
        <comment>review.you.score</comment>
        <translation>anotas %1</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>review.return</comment>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>frmScores</name>
    <message>
        <source>High Scores</source>
        <comment>scores.a.screen</comment>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Games Won :</source>
        <comment>scores.games_won</comment>
        <translation>Victorias:</translation>
    </message>
    <message>
        <source>Players :</source>
        <comment>scores.players</comment>
        <translation>Jugadores:</translation>
    </message>
    <message>
        <source>PC :</source>
        <comment>scores.pc</comment>
        <translation>PC:</translation>
    </message>
    <message>
        <source>High Scores :</source>
        <comment>scores.high_scores</comment>
        <translation>Récords:</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>scores.name</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>scores.date</comment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>scores.score</comment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>scores.ok</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <comment>scores.clear</comment>
        <translation>Borrar lista</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>scores.return</comment>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Games won by players: %1</source>
        <comment>scores.a.won_players</comment>
        <translation>Partidas ganadas por el jugador: %1</translation>
    </message>
    <message>
        <source>Games won by PC: %1</source>
        <comment>scores.a.won_pc</comment>
        <translation>Partidas ganadas por el PC: %1</translation>
    </message>
    <message>
        <source>Entry %1: %2</source>
        <comment>scores.a.entry</comment>
        <translation>Puesto %1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>scores.a.empty</comment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>date %1</source>
        <comment>scores.a.date</comment>
        <translation>fecha %1</translation>
    </message>
    <message>
        <source>score %1</source>
        <comment>scores.a.score</comment>
        <translation>puntos %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Title</source>
        <comment>title.a.screen</comment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Logo: five dice</source>
        <comment>title.a.logo</comment>
        <translation>Logotipo: cinco dados</translation>
    </message>
    <message>
        <source>presents</source>
        <comment>title.presents</comment>
        <translation>presenta</translation>
    </message>
    <message>
        <source>Instructions</source>
        <comment>title.instructions</comment>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Play Game</source>
        <comment>title.play</comment>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Scores</source>
        <comment>title.scores</comment>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>title.exit</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Another Quintabble is running: its game in progress stays with it, and games played here are not kept.</source>
        <comment>kept.busy</comment>
        <translation>Ya hay otro Quintabble abierto: su partida en curso se queda con él, y las partidas jugadas aquí no se guardan.</translation>
    </message>
    <message>
        <source>Games in progress cannot be kept in %1 (%2).</source>
        <comment>kept.cannot_keep</comment>
        <translation>Las partidas en curso no se pueden guardar en %1 (%2).</translation>
    </message>
    <message>
        <source>it was kept by another version of Quintabble</source>
        <comment>kept.why.version</comment>
        <translation>la guardó otra versión de Quintabble</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <comment>kept.why.damaged</comment>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>The game left last time cannot be continued: %1.</source>
        <comment>kept.unreadable</comment>
        <translation>La partida que dejaste la última vez no se puede continuar: %1.</translation>
    </message>
    <message>
        <source>The game left last time cannot be continued: %1. It was set aside as &quot;%2&quot;.</source>
        <comment>kept.set_aside</comment>
        <translation>La partida que dejaste la última vez no se puede continuar: %1. Se ha apartado como «%2».</translation>
    </message>
    <message>
        <source>before its first round</source>
        <comment>kept.where.start</comment>
        <translation>antes de la 1.ª ronda</translation>
    </message>
    <message>
        <source>in round %1 of 13</source>
        <comment>kept.where.round</comment>
        <translation>en la ronda %1 de 13</translation>
    </message>
    <message>
        <source>A game left %1 on %2 is kept: you %3, PC %4.</source>
        <comment>kept.notice</comment>
        <translation>Partida guardada, dejada %1 el %2: tú %3, PC %4.</translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <comment>title.continue</comment>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Leave Game</source>
        <comment>title.leave</comment>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <comment>title.a.continue</comment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Leave Game</source>
        <comment>title.a.leave</comment>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Go on with the game left last time</source>
        <comment>title.a.continue_what</comment>
        <translation>Seguir con la partida que dejaste la última vez</translation>
    </message>
    <message>
        <source>No longer keep the game left last time</source>
        <comment>title.a.leave_what</comment>
        <translation>Dejar de guardar la partida que dejaste la última vez</translation>
    </message>
    <message>
        <source>Continue Game, or Leave Game. Play Game starts a new game.</source>
        <comment>title.a.kept_choice</comment>
        <translation>Continuar o Descartar. Jugar empieza una partida nueva.</translation>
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
        <translation>Partida</translation>
    </message>
    <message>
        <source>Played</source>
        <comment>stats.h.played</comment>
        <translation>Jugada</translation>
    </message>
    <message>
        <source>You</source>
        <comment>stats.you</comment>
        <translation>Tú</translation>
    </message>
    <message>
        <source>PC</source>
        <comment>stats.pc</comment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>stats.h.cost</comment>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Chart of what your decisions cost, game by game</source>
        <comment>stats.a.cost_chart</comment>
        <translation>Gráfico de lo que costaron tus decisiones, partida a partida</translation>
    </message>
    <message>
        <source>Game %1: your decisions cost %2 points</source>
        <comment>stats.cost_point</comment>
        <translation>Partida %1: tus decisiones costaron %2 puntos</translation>
    </message>
    <message>
        <source>No game judged yet.</source>
        <comment>stats.cost_none</comment>
        <translation>Todavía no se ha juzgado ninguna partida.</translation>
    </message>
    <message>
        <source>Over %1 games your decisions cost %2 points a game against the best play; the first %3 cost %4 on average, the last %3 cost %5.</source>
        <comment>stats.a.cost_summary</comment>
        <translation>En %1 partidas tus decisiones costaron %2 puntos por partida frente a la mejor jugada; las primeras %3 costaron %4 de media, las últimas %3 costaron %5.</translation>
    </message>
    <message>
        <source>What your decisions cost, game by game</source>
        <comment>stats.cost_chart.title</comment>
        <translation>Lo que costaron tus decisiones, partida a partida</translation>
    </message>
    <message>
        <source>games</source>
        <comment>stats.cost_chart.axis</comment>
        <translation>partidas</translation>
    </message>
    <message>
        <source>Chart of the totals, yours against the PC&apos;s</source>
        <comment>stats.a.totals_chart</comment>
        <translation>Gráfico de los totales, los tuyos frente a los del PC</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <comment>stats.totals_none</comment>
        <translation>Todavía no hay partidas.</translation>
    </message>
    <message>
        <source>One point a game, your total across and the PC&apos;s up. Your totals: lowest %1, middle %2, highest %3. The PC&apos;s: lowest %4, middle %5, highest %6.</source>
        <comment>stats.a.totals_summary</comment>
        <translation>Un punto por partida, tu total en horizontal y el del PC en vertical. Tus totales: el más bajo %1, el del medio %2, el más alto %3. Los del PC: el más bajo %4, el del medio %5, el más alto %6.</translation>
    </message>
    <message>
        <source>Totals: yours across, the PC&apos;s up</source>
        <comment>stats.totals_chart.title</comment>
        <translation>Totales: los tuyos en horizontal, los del PC en vertical</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>stats.title</comment>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Totals, fives of a kind and upper bonus</source>
        <comment>stats.a.totals_table</comment>
        <translation>Totales, Quintabbles y bonus</translation>
    </message>
    <message>
        <source>Mean total</source>
        <comment>stats.mean</comment>
        <translation>Total medio</translation>
    </message>
    <message>
        <source>Best total</source>
        <comment>stats.best</comment>
        <translation>Mejor total</translation>
    </message>
    <message>
        <source>Worst total</source>
        <comment>stats.worst</comment>
        <translation>Peor total</translation>
    </message>
    <message>
        <source>Fives of a kind</source>
        <comment>stats.fives</comment>
        <translation>Quintabbles</translation>
    </message>
    <message>
        <source>Upper bonus</source>
        <comment>stats.bonus</comment>
        <translation>Bonus superior</translation>
    </message>
    <message>
        <source>Your games, the newest first</source>
        <comment>stats.a.games</comment>
        <translation>Tus partidas, la más reciente primero</translation>
    </message>
    <message>
        <source>Review Game</source>
        <comment>stats.review</comment>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>stats.return</comment>
        <translation>Volver</translation>
    </message>
    <message>
        <source>No games yet: every game you finish is kept here.</source>
        <comment>stats.empty</comment>
        <translation>Todavía no hay partidas: cada partida que termines se guarda aquí.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <comment>stats.unreadable</comment>
        <translation>No se puede leer el historial: %1</translation>
    </message>
    <message>
        <source>Games played: %1. You won %2, lost %3 and drew %4.</source>
        <comment>stats.summary</comment>
        <translation>Partidas jugadas: %1. Has ganado %2, perdido %3 y empatado %4.</translation>
    </message>
    <message>
        <source>%1% of games</source>
        <comment>stats.bonus_rate</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Working out the best play: %1% done.</source>
        <comment>stats.working.progress</comment>
        <translation>Calculando la mejor jugada: %1 % hecho.</translation>
    </message>
    <message>
        <source>Working out the best play...</source>
        <comment>stats.working</comment>
        <translation>Calculando la mejor jugada…</translation>
    </message>
    <message>
        <source>Judging your games: %1 of %2 done.</source>
        <comment>stats.judging</comment>
        <translation>Juzgando tus partidas: %1 de %2 hechas.</translation>
    </message>
    <message>
        <source>This game could not be kept in the history (%1). The program keeps it and tries again after the next game.</source>
        <comment>history.not_kept</comment>
        <translation>Esta partida no se ha podido guardar en el historial (%1). El programa la conserva y lo volverá a intentar tras la próxima partida.</translation>
    </message>
    <message>
        <source>This game cannot be read from the history.</source>
        <comment>history.unreadable</comment>
        <translation>Esta partida no se puede leer del historial.</translation>
    </message>
</context>
<context>
    <name>frmSupport</name>
    <message>
        <source>Support</source>
        <comment>support.a.screen</comment>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Support</source>
        <comment>support.heading</comment>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>For All Support Questions</source>
        <comment>support.questions</comment>
        <translation>Para cualquier consulta</translation>
    </message>
    <message>
        <source>Email Us at</source>
        <comment>support.email_us</comment>
        <translation>Escríbenos a</translation>
    </message>
    <message>
        <source>Or Visit Our Web Site at</source>
        <comment>support.visit</comment>
        <translation>O visita nuestra web</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>support.return</comment>
        <translation>Volver</translation>
    </message>
</context>
</TS>
