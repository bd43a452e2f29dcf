<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>HighScores</name>
    <message>
        <source>You have a New High Score of %1. Type your name then click OK.</source>
        <comment>scores.prompt</comment>
        <translation>Nouveau record&#xa0;: %1&#xa0;! Tapez votre nom puis cliquez sur OK.</translation>
    </message>
    <message>
        <source>YOU</source>
        <comment>scores.default_name</comment>
        <translation>VOUS</translation>
    </message>
    <message>
        <source>The high scores could not be saved in the file &quot;%1&quot;: %2.</source>
        <comment>scores.report.not_saved</comment>
        <translation>Les meilleurs scores n&apos;ont pas pu être enregistrés dans le fichier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>
Nor in &quot;%1&quot;: %2.</source>
        <comment>scores.report.nor_in</comment>
        <translation>
Ni dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <comment>scores.reason.unreadable</comment>
        <translation>il est illisible</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <comment>scores.reason.not_regular</comment>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <comment>scores.reason.no_folder</comment>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message numerus="yes">
        <source>another copy of the game kept it locked for more than %n seconds</source>
        <comment>scores.reason.locked</comment>
        <translation>
            <numerusform>une autre copie du jeu l&apos;a verrouillé pendant plus de %n seconde</numerusform>
            <numerusform>une autre copie du jeu l&apos;a verrouillé pendant plus de %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be made (%2)</source>
        <comment>scores.reason.lock_refused</comment>
        <translation>son fichier de verrou «&#xa0;%1&#xa0;» ne peut pas être créé (%2)</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a folder</source>
        <comment>scores.reason.lock_is.folder</comment>
        <translation>son fichier de verrou «&#xa0;%1&#xa0;» est un dossier</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a named pipe</source>
        <comment>scores.reason.lock_is.pipe</comment>
        <translation>son fichier de verrou «&#xa0;%1&#xa0;» est un tube nommé</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a device</source>
        <comment>scores.reason.lock_is.device</comment>
        <translation>son fichier de verrou «&#xa0;%1&#xa0;» est un périphérique</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a socket</source>
        <comment>scores.reason.lock_is.socket</comment>
        <translation>son fichier de verrou «&#xa0;%1&#xa0;» est un socket</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a symbolic link</source>
        <comment>scores.reason.lock_is.link</comment>
        <translation>son fichier de verrou «&#xa0;%1&#xa0;» est un lien symbolique</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a regular file</source>
        <comment>scores.reason.lock_is.other</comment>
        <translation>son fichier de verrou «&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <comment>scores.reason.sys.ENOSPC</comment>
        <translation>Plus d&apos;espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <comment>scores.reason.sys.EDQUOT</comment>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <comment>scores.reason.sys.EROFS</comment>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <comment>scores.reason.sys.EACCES</comment>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <comment>scores.reason.sys.EPERM</comment>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <comment>scores.reason.sys.EIO</comment>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Hint: roll the dice. Expected final total %1.</source>
        <comment>hint.first_roll</comment>
        <translation>Conseil&#xa0;: lancer les dés. Total final espéré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Hint: %1 (marked): expected final total %2</source>
        <comment>hint.best</comment>
        <translation>Conseil&#xa0;: %1 (en vert)&#xa0;: total final espéré %2</translation>
    </message>
    <message>
        <source>
Next best: %1</source>
        <comment>hint.next</comment>
        <translation>
Ensuite&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>hint.next_item</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>; </source>
        <comment>hint.next_sep</comment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>keep %1</source>
        <comment>choice.keep</comment>
        <translation>garder %1</translation>
    </message>
    <message>
        <source>roll all five again</source>
        <comment>choice.reroll_all</comment>
        <translation>tout relancer</translation>
    </message>
    <message>
        <source>keep all five</source>
        <comment>choice.stand</comment>
        <translation>tout garder</translation>
    </message>
    <message>
        <source>keep all five and score %1</source>
        <comment>choice.stand_score</comment>
        <translation>tout garder et marquer %1</translation>
    </message>
    <message>
        <source>score %1</source>
        <comment>choice.score</comment>
        <translation>marquer %1</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Instructions for Quintabble</source>
        <comment>instr.title</comment>
        <translation>Règles de Quintabble</translation>
    </message>
    <message>
        <source>Object of the Game</source>
        <comment>instr.object.h</comment>
        <translation>But du jeu</translation>
    </message>
    <message>
        <source>The object of Quintabble is to finish the game with a higher score than the PC. You and the PC play the same thirteen rounds, and whoever has the higher score at the end wins.</source>
        <comment>instr.object.1</comment>
        <translation>Le but de Quintabble est de terminer la partie avec un score plus élevé que celui du PC. Vous et le PC jouez les mêmes treize manches, et celui qui a le score le plus élevé à la fin gagne.</translation>
    </message>
    <message>
        <source>Game Summary</source>
        <comment>instr.summary.h</comment>
        <translation>Résumé du jeu</translation>
    </message>
    <message>
        <source>A game of Quintabble lasts 13 rounds. In every round each player takes one turn: the player rolls five dice up to three times and then scores the roll on one of the 13 lines of the scorecard.</source>
        <comment>instr.summary.1</comment>
        <translation>Une partie de Quintabble dure 13 manches. À chaque manche, chaque joueur joue un tour&#xa0;: il lance cinq dés jusqu&apos;à trois fois, puis marque le résultat sur l&apos;une des 13 lignes de la feuille de score.</translation>
    </message>
    <message>
        <source>Each line can be scored only once. As the game goes on you may find that your dice fit none of your open lines, and then you have to take a zero on one of them. The game ends when both players have scored all 13 of their lines.</source>
        <comment>instr.summary.2</comment>
        <translation>Chaque ligne ne peut être marquée qu&apos;une seule fois. Au fil de la partie, il peut arriver que vos dés ne conviennent à aucune de vos lignes libres&#xa0;; vous devez alors inscrire un zéro sur l&apos;une d&apos;elles. La partie se termine quand les deux joueurs ont rempli leurs 13 lignes.</translation>
    </message>
    <message>
        <source>Game Play</source>
        <comment>instr.play.h</comment>
        <translation>Déroulement de la partie</translation>
    </message>
    <message>
        <source>Press &quot;NEW GAME&quot; to begin. To decide who starts, each player rolls one die, and the player with the higher die goes first.</source>
        <comment>instr.play.1</comment>
        <translation>Cliquez sur «&#xa0;JOUER&#xa0;» pour commencer. Pour savoir qui commence, chaque joueur lance un dé, et celui qui obtient le plus haut chiffre commence.</translation>
    </message>
    <message>
        <source>In your turn you may roll the dice up to 3 times. The first roll always rolls all 5 dice. Press the &quot;Roll Dice&quot; button to roll.</source>
        <comment>instr.play.2</comment>
        <translation>Pendant votre tour, vous pouvez lancer les dés jusqu&apos;à 3 fois. Le premier lancer lance toujours les 5 dés. Cliquez sur le bouton «&#xa0;Lancer les dés&#xa0;» pour lancer.</translation>
    </message>
    <message>
        <source>Before your second and your third roll you can keep any of the dice: press the &quot;HOLD&quot; button under a die to hold it. The die is marked &quot;HELD&quot; and is not rolled again. Changed your mind? Press the same button, which now reads &quot;CANCEL&quot;, and the die will be rolled with the others.</source>
        <comment>instr.play.3</comment>
        <translation>Avant votre deuxième et votre troisième lancer, vous pouvez garder les dés de votre choix&#xa0;: cliquez sur le bouton «&#xa0;GARDER&#xa0;» sous un dé pour le garder. Le dé est marqué «&#xa0;GARDÉ&#xa0;» et n&apos;est pas relancé. Vous changez d&apos;avis&#xa0;? Cliquez sur le même bouton, qui affiche maintenant «&#xa0;LIBÉRER&#xa0;», et le dé sera relancé avec les autres.</translation>
    </message>
    <message>
        <source>If you hold all five dice before your third roll, you still press the roll button to go on. After the third roll the dice are final.</source>
        <comment>instr.play.4</comment>
        <translation>Si vous gardez les cinq dés avant votre troisième lancer, cliquez quand même sur le bouton de lancer pour continuer. Après le troisième lancer, les dés sont définitifs.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <comment>instr.scoring.h</comment>
        <translation>Marquer des points</translation>
    </message>
    <message>
        <source>When you have finished rolling, click the small round button beside a line of your column of the scorecard. The score that your dice make on that line is shown at once, and you may try other lines to see what they would score. When you have found the line you want, press &quot;Confirm Selection&quot;: the score is fixed and that line is closed for the rest of the game.</source>
        <comment>instr.scoring.1</comment>
        <translation>Quand vous avez fini de lancer, cliquez sur le petit bouton rond à côté d&apos;une ligne de votre colonne de la feuille de score. Le score que vos dés font sur cette ligne s&apos;affiche aussitôt, et vous pouvez essayer d&apos;autres lignes pour voir ce qu&apos;elles rapporteraient. Quand vous avez trouvé la ligne voulue, cliquez sur «&#xa0;Valider&#xa0;»&#xa0;: le score est fixé et cette ligne est fermée pour le reste de la partie.</translation>
    </message>
    <message>
        <source>You may fill the lines in any order. If your dice fit none of your open lines, you must still choose one, and it scores zero.</source>
        <comment>instr.scoring.2</comment>
        <translation>Vous pouvez remplir les lignes dans n&apos;importe quel ordre. Si vos dés ne conviennent à aucune de vos lignes libres, vous devez quand même en choisir une, et elle vaut zéro.</translation>
    </message>
    <message>
        <source>Upper Section</source>
        <comment>instr.upper.h</comment>
        <translation>Section supérieure</translation>
    </message>
    <message>
        <source>Each line of the upper section, Ones to Sixes, counts only the dice that show its number. Take this roll:</source>
        <comment>instr.upper.1</comment>
        <translation>Chaque ligne de la section supérieure, des As aux Six, ne compte que les dés qui montrent son chiffre. Prenons ce lancer&#xa0;:</translation>
    </message>
    <message>
        <source>It scores 9 on Threes, 0 on Ones, Twos or Fives, 4 on Fours and 6 on Sixes.</source>
        <comment>instr.upper.2</comment>
        <translation>Il rapporte 9 en Trois, 0 en As, Deux ou Cinq, 4 en Quatre et 6 en Six.</translation>
    </message>
    <message>
        <source>If your upper lines add up to 63 points or more, you earn a bonus of 35 points.</source>
        <comment>instr.upper.3</comment>
        <translation>Si vos lignes supérieures totalisent 63 points ou plus, vous gagnez un bonus de 35 points.</translation>
    </message>
    <message>
        <source>Lower Section</source>
        <comment>instr.lower.h</comment>
        <translation>Section inférieure</translation>
    </message>
    <message>
        <source>The lower section has seven lines, each with a rule of its own:</source>
        <comment>instr.lower.1</comment>
        <translation>La section inférieure compte sept lignes, chacune avec sa propre règle&#xa0;:</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <comment>instr.kind3.h</comment>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>At least three dice show the same number. The line scores the total of all five dice, so this roll scores 20:</source>
        <comment>instr.kind3.1</comment>
        <translation>Au moins trois dés montrent le même chiffre. La ligne compte le total des cinq dés&#xa0;; ce lancer rapporte donc 20&#xa0;:</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <comment>instr.kind4.h</comment>
        <translation>Carré</translation>
    </message>
    <message>
        <source>At least four dice show the same number. The line scores the total of all five dice, so this roll scores 18:</source>
        <comment>instr.kind4.1</comment>
        <translation>Au moins quatre dés montrent le même chiffre. La ligne compte le total des cinq dés&#xa0;; ce lancer rapporte donc 18&#xa0;:</translation>
    </message>
    <message>
        <source>A roll like this also meets the rule for Three of a Kind, so you may score it there instead.</source>
        <comment>instr.kind4.2</comment>
        <translation>Un tel lancer remplit aussi la règle du Brelan&#xa0;: vous pouvez donc le marquer là à la place.</translation>
    </message>
    <message>
        <source>Full House</source>
        <comment>instr.full.h</comment>
        <translation>Full</translation>
    </message>
    <message>
        <source>Three dice of one number and two of another. A Full House always scores 25:</source>
        <comment>instr.full.1</comment>
        <translation>Trois dés d&apos;un chiffre et deux d&apos;un autre. Un Full rapporte toujours 25&#xa0;:</translation>
    </message>
    <message>
        <source>Low Straight</source>
        <comment>instr.low.h</comment>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>Any four numbers in a row. A Low Straight always scores 30:</source>
        <comment>instr.low.1</comment>
        <translation>Quatre chiffres qui se suivent, quels qu&apos;ils soient. Une Petite suite rapporte toujours 30&#xa0;:</translation>
    </message>
    <message>
        <source>High Straight</source>
        <comment>instr.high.h</comment>
        <translation>Grande suite</translation>
    </message>
    <message>
        <source>Five numbers in a row. A High Straight always scores 40:</source>
        <comment>instr.high.1</comment>
        <translation>Cinq chiffres qui se suivent. Une Grande suite rapporte toujours 40&#xa0;:</translation>
    </message>
    <message>
        <source>or</source>
        <comment>instr.high.or</comment>
        <translation>ou</translation>
    </message>
    <message>
        <source>A High Straight may also be scored as a Low Straight.</source>
        <comment>instr.high.2</comment>
        <translation>Une Grande suite peut aussi être marquée comme Petite suite.</translation>
    </message>
    <message>
        <source>Quintabble</source>
        <comment>instr.quint.h</comment>
        <translation>Quintabble</translation>
    </message>
    <message>
        <source>All five dice show the same number. A Quintabble always scores 50:</source>
        <comment>instr.quint.1</comment>
        <translation>Les cinq dés montrent le même chiffre. Un Quintabble rapporte toujours 50&#xa0;:</translation>
    </message>
    <message>
        <source>Once you have scored 50 on the Quintabble line, every further Quintabble you roll earns a bonus of 100 points. You then score it on any other open line that it fits, and it even counts in full as a Low Straight or a High Straight.</source>
        <comment>instr.quint.2</comment>
        <translation>Une fois que vous avez marqué 50 sur la ligne Quintabble, chaque nouveau Quintabble que vous obtenez rapporte un bonus de 100 points. Vous le marquez alors sur n&apos;importe quelle autre ligne libre qui lui convient, et il compte même en entier comme Petite suite ou Grande suite.</translation>
    </message>
    <message>
        <source>Chance</source>
        <comment>instr.chance.h</comment>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Any roll at all: Chance scores the total of all five dice. It is the one place for a roll that fits nowhere else. This roll scores 15:</source>
        <comment>instr.chance.1</comment>
        <translation>N&apos;importe quel lancer&#xa0;: la Chance compte le total des cinq dés. C&apos;est la place d&apos;un lancer qui ne va nulle part ailleurs. Ce lancer rapporte 15&#xa0;:</translation>
    </message>
    <message>
        <source>End of the Game</source>
        <comment>instr.end.h</comment>
        <translation>Fin de la partie</translation>
    </message>
    <message>
        <source>When both players have scored all 13 lines, the higher score wins and the high-score table is shown. If your score is higher than the lowest score in the table, you are invited to enter your name.</source>
        <comment>instr.end.1</comment>
        <translation>Quand les deux joueurs ont rempli leurs 13 lignes, le score le plus élevé gagne et le tableau des meilleurs scores s&apos;affiche. Si votre score dépasse le plus bas du tableau, vous êtes invité à saisir votre nom.</translation>
    </message>
    <message>
        <source>Hint and Game Review</source>
        <comment>instr.coach.h</comment>
        <translation>Conseil et analyse de la partie</translation>
    </message>
    <message>
        <source>In your turn the Game menu&apos;s Hint (or the key H) marks the dice worth keeping, or the line worth scoring, and shows beneath the scorecard the best choices with the final total each can be expected to reach. It only advises: nothing is held or chosen for you, and the marks stay until the dice or your holds change.</source>
        <comment>instr.coach.1</comment>
        <translation>Pendant votre tour, la commande Conseil du menu Partie (ou la touche H) marque les dés qui valent la peine d&apos;être gardés, ou la ligne qui vaut la peine d&apos;être marquée, et affiche sous la feuille de score les meilleurs choix avec le total final que chacun permet d&apos;espérer. Ce n&apos;est qu&apos;un conseil&#xa0;: rien n&apos;est gardé ni choisi à votre place, et les marques restent jusqu&apos;à ce que les dés ou vos dés gardés changent.</translation>
    </message>
    <message>
        <source>When a game ends, the Game Review shows each of your turns beside the best play with the dice you really rolled, what each choice cost in expected points, and a chart of your expected final total through the game. The Game menu opens it again.</source>
        <comment>instr.coach.2</comment>
        <translation>À la fin d&apos;une partie, l&apos;Analyse de la partie montre chacun de vos tours à côté du meilleur jeu avec les dés que vous avez vraiment obtenus, ce que chaque choix a coûté en points espérés, et un graphique de votre total final espéré au fil de la partie. Le menu Partie permet de la rouvrir.</translation>
    </message>
    <message>
        <source>Keys</source>
        <comment>instr.keys.h</comment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>The whole game plays from the keyboard. Enter or the space bar presses the button with the focus: &quot;Roll Dice&quot;, &quot;Confirm Selection&quot;, &quot;NEW GAME&quot;. The keys 1 to 5 hold a die or let it go. When you choose a line, the arrow keys go from one open line to the next, showing what each would score, and Enter confirms. H asks for a hint, Ctrl+N starts a new game, F1 opens these instructions, and F10 (or Alt+G and Alt+H) opens the menus. Tab goes from control to control; in these instructions the arrow keys move through the text.</source>
        <comment>instr.keys.1</comment>
        <translation>Tout le jeu se joue au clavier. Entrée ou la barre d&apos;espace appuie sur le bouton qui a le focus&#xa0;: «&#xa0;Lancer les dés&#xa0;», «&#xa0;Valider&#xa0;», «&#xa0;JOUER&#xa0;». Les touches 1 à 5 gardent un dé ou le libèrent. Quand vous choisissez une ligne, les flèches passent d&apos;une ligne libre à la suivante en montrant ce que chacune rapporterait, et Entrée valide. H demande un conseil, Ctrl+N commence une nouvelle partie, F1 ouvre ces règles et F10 (ou Alt+P et Alt+A) ouvre les menus. Tab passe d&apos;un élément à l&apos;autre&#xa0;; dans ces règles, les flèches parcourent le texte.</translation>
    </message>
    <message>
        <source>With a screen reader such as Orca you hear every roll&apos;s dice, the game&apos;s messages as they change, the PC&apos;s rolls and the dice it keeps, each line&apos;s score as you move over the lines, the hint, and the result. The Options screen sets the game&apos;s pace: normal, fast, or the PC&apos;s turn at once.</source>
        <comment>instr.keys.2</comment>
        <translation>Avec un lecteur d&apos;écran comme Orca, vous entendez les dés de chaque lancer, les messages du jeu quand ils changent, les lancers du PC et les dés qu&apos;il garde, le score de chaque ligne quand vous passez sur les lignes, le conseil et le résultat. L&apos;écran Options règle la vitesse du jeu&#xa0;: normale, rapide, ou le tour du PC d&apos;un seul coup.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>LET&apos;S SEE WHO GOES FIRST</source>
        <comment>msg.rolloff.start</comment>
        <translation>VOYONS QUI COMMENCE</translation>
    </message>
    <message>
        <source>CLICK BELOW TO ROLL DICE</source>
        <comment>msg.click_to_roll</comment>
        <translation>CLIQUEZ EN BAS POUR LANCER</translation>
    </message>
    <message>
        <source>YOU ROLLED  %1</source>
        <comment>msg.you_rolled</comment>
        <translation>VOUS AVEZ FAIT %1</translation>
    </message>
    <message>
        <source>PC&apos;S TURN</source>
        <comment>msg.pc_turn_short</comment>
        <translation>AU TOUR DU PC</translation>
    </message>
    <message>
        <source>PC ROLLED  %1</source>
        <comment>msg.pc_rolled</comment>
        <translation>LE PC A FAIT %1</translation>
    </message>
    <message>
        <source>PC WILL GO FIRST</source>
        <comment>msg.pc_first</comment>
        <translation>LE PC COMMENCE</translation>
    </message>
    <message>
        <source>YOU MAY GO FIRST</source>
        <comment>msg.you_first</comment>
        <translation>VOUS COMMENCEZ</translation>
    </message>
    <message>
        <source>THE SAME - LET&apos;S TRY AGAIN</source>
        <comment>msg.tie</comment>
        <translation>ÉGALITÉ - ON RECOMMENCE</translation>
    </message>
    <message>
        <source>*****     YOU  WIN     *****</source>
        <comment>msg.you_win</comment>
        <translation>*****    VOUS GAGNEZ    *****</translation>
    </message>
    <message>
        <source>*****     PC  WINS     *****</source>
        <comment>msg.pc_wins</comment>
        <translation>*****    LE PC GAGNE    *****</translation>
    </message>
    <message>
        <source>*****    DRAWN GAME    *****</source>
        <comment>msg.drawn</comment>
        <translation>*****    PARTIE NULLE    *****</translation>
    </message>
    <message>
        <source>*****    YOUR  TURN    *****</source>
        <comment>msg.your_turn</comment>
        <translation>*****    À VOUS DE JOUER    *****</translation>
    </message>
    <message>
        <source>USE BUTTONS TO HOLD DICE AND CANCEL HOLD</source>
        <comment>msg.hold_help</comment>
        <translation>GARDEZ OU LIBÉREZ DES DÉS</translation>
    </message>
    <message>
        <source>WHEN FINISHED - </source>
        <comment>msg.when_finished</comment>
        <translation>ENSUITE - </translation>
    </message>
    <message>
        <source>CLICK BUTTON BESIDE SELECTED SCORE LINE</source>
        <comment>msg.choose_line</comment>
        <translation>CLIQUEZ LE BOUTON D&apos;UNE LIGNE</translation>
    </message>
    <message>
        <source>YOUR FIRST DICE ROLL</source>
        <comment>msg.your_roll.1</comment>
        <translation>VOTRE PREMIER LANCER</translation>
    </message>
    <message>
        <source>YOUR SECOND DICE ROLL</source>
        <comment>msg.your_roll.2</comment>
        <translation>VOTRE DEUXIÈME LANCER</translation>
    </message>
    <message>
        <source>YOUR THIRD DICE ROLL</source>
        <comment>msg.your_roll.3</comment>
        <translation>VOTRE TROISIÈME LANCER</translation>
    </message>
    <message>
        <source>*****    PC&apos;s  TURN    *****</source>
        <comment>msg.pc_turn</comment>
        <translation>*****    AU TOUR DU PC    *****</translation>
    </message>
    <message>
        <source>FIRST DICE ROLL</source>
        <comment>msg.pc_roll.1</comment>
        <translation>PREMIER LANCER</translation>
    </message>
    <message>
        <source>SECOND DICE ROLL</source>
        <comment>msg.pc_roll.2</comment>
        <translation>DEUXIÈME LANCER</translation>
    </message>
    <message>
        <source>THIRD DICE ROLL</source>
        <comment>msg.pc_roll.3</comment>
        <translation>TROISIÈME LANCER</translation>
    </message>
    <message>
        <source>HOLDING NONE</source>
        <comment>msg.holding_none</comment>
        <translation>AUCUN DÉ GARDÉ</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO ONES</source>
        <comment>score.upper.1.0</comment>
        <translation>0 POINT&#xa0;: AUCUN AS</translation>
    </message>
    <message>
        <source>SCORE  1 FOR ONE ONE</source>
        <comment>score.upper.1.1</comment>
        <translation>1 POINT AVEC UN AS</translation>
    </message>
    <message>
        <source>SCORE  2 FOR TWO ONES</source>
        <comment>score.upper.1.2</comment>
        <translation>2 POINTS AVEC DEUX AS</translation>
    </message>
    <message>
        <source>SCORE  3 FOR THREE ONES</source>
        <comment>score.upper.1.3</comment>
        <translation>3 POINTS AVEC TROIS AS</translation>
    </message>
    <message>
        <source>SCORE  4 FOR FOUR ONES</source>
        <comment>score.upper.1.4</comment>
        <translation>4 POINTS AVEC QUATRE AS</translation>
    </message>
    <message>
        <source>SCORE  5 FOR FIVE ONES</source>
        <comment>score.upper.1.5</comment>
        <translation>5 POINTS AVEC CINQ AS</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO TWOS</source>
        <comment>score.upper.2.0</comment>
        <translation>0 POINT&#xa0;: AUCUN DEUX</translation>
    </message>
    <message>
        <source>SCORE  2 FOR ONE TWO</source>
        <comment>score.upper.2.1</comment>
        <translation>2 POINTS AVEC UN DEUX</translation>
    </message>
    <message>
        <source>SCORE  4 FOR TWO TWOS</source>
        <comment>score.upper.2.2</comment>
        <translation>4 POINTS AVEC DEUX DEUX</translation>
    </message>
    <message>
        <source>SCORE  6 FOR THREE TWOS</source>
        <comment>score.upper.2.3</comment>
        <translation>6 POINTS AVEC TROIS DEUX</translation>
    </message>
    <message>
        <source>SCORE  8 FOR FOUR TWOS</source>
        <comment>score.upper.2.4</comment>
        <translation>8 POINTS AVEC QUATRE DEUX</translation>
    </message>
    <message>
        <source>SCORE  10 FOR FIVE TWOS</source>
        <comment>score.upper.2.5</comment>
        <translation>10 POINTS AVEC CINQ DEUX</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO THREES</source>
        <comment>score.upper.3.0</comment>
        <translation>0 POINT&#xa0;: AUCUN TROIS</translation>
    </message>
    <message>
        <source>SCORE  3 FOR ONE THREE</source>
        <comment>score.upper.3.1</comment>
        <translation>3 POINTS AVEC UN TROIS</translation>
    </message>
    <message>
        <source>SCORE  6 FOR TWO THREES</source>
        <comment>score.upper.3.2</comment>
        <translation>6 POINTS AVEC DEUX TROIS</translation>
    </message>
    <message>
        <source>SCORE  9 FOR THREE THREES</source>
        <comment>score.upper.3.3</comment>
        <translation>9 POINTS AVEC TROIS TROIS</translation>
    </message>
    <message>
        <source>SCORE  12 FOR FOUR THREES</source>
        <comment>score.upper.3.4</comment>
        <translation>12 POINTS AVEC QUATRE TROIS</translation>
    </message>
    <message>
        <source>SCORE  15 FOR FIVE THREES</source>
        <comment>score.upper.3.5</comment>
        <translation>15 POINTS AVEC CINQ TROIS</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO FOURS</source>
        <comment>score.upper.4.0</comment>
        <translation>0 POINT&#xa0;: AUCUN QUATRE</translation>
    </message>
    <message>
        <source>SCORE  4 FOR ONE FOUR</source>
        <comment>score.upper.4.1</comment>
        <translation>4 POINTS AVEC UN QUATRE</translation>
    </message>
    <message>
        <source>SCORE  8 FOR TWO FOURS</source>
        <comment>score.upper.4.2</comment>
        <translation>8 POINTS AVEC DEUX QUATRE</translation>
    </message>
    <message>
        <source>SCORE  12 FOR THREE FOURS</source>
        <comment>score.upper.4.3</comment>
        <translation>12 POINTS AVEC TROIS QUATRE</translation>
    </message>
    <message>
        <source>SCORE  16 FOR FOUR FOURS</source>
        <comment>score.upper.4.4</comment>
        <translation>16 POINTS AVEC QUATRE QUATRE</translation>
    </message>
    <message>
        <source>SCORE  20 FOR FIVE FOURS</source>
        <comment>score.upper.4.5</comment>
        <translation>20 POINTS AVEC CINQ QUATRE</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO FIVES</source>
        <comment>score.upper.5.0</comment>
        <translation>0 POINT&#xa0;: AUCUN CINQ</translation>
    </message>
    <message>
        <source>SCORE  5 FOR ONE FIVE</source>
        <comment>score.upper.5.1</comment>
        <translation>5 POINTS AVEC UN CINQ</translation>
    </message>
    <message>
        <source>SCORE  10 FOR TWO FIVES</source>
        <comment>score.upper.5.2</comment>
        <translation>10 POINTS AVEC DEUX CINQ</translation>
    </message>
    <message>
        <source>SCORE  15 FOR THREE FIVES</source>
        <comment>score.upper.5.3</comment>
        <translation>15 POINTS AVEC TROIS CINQ</translation>
    </message>
    <message>
        <source>SCORE  20 FOR FOUR FIVES</source>
        <comment>score.upper.5.4</comment>
        <translation>20 POINTS AVEC QUATRE CINQ</translation>
    </message>
    <message>
        <source>SCORE  25 FOR FIVE FIVES</source>
        <comment>score.upper.5.5</comment>
        <translation>25 POINTS AVEC CINQ CINQ</translation>
    </message>
    <message>
        <source>SCORE  0 FOR NO SIXES</source>
        <comment>score.upper.6.0</comment>
        <translation>0 POINT&#xa0;: AUCUN SIX</translation>
    </message>
    <message>
        <source>SCORE  6 FOR ONE SIX</source>
        <comment>score.upper.6.1</comment>
        <translation>6 POINTS AVEC UN SIX</translation>
    </message>
    <message>
        <source>SCORE  12 FOR TWO SIXES</source>
        <comment>score.upper.6.2</comment>
        <translation>12 POINTS AVEC DEUX SIX</translation>
    </message>
    <message>
        <source>SCORE  18 FOR THREE SIXES</source>
        <comment>score.upper.6.3</comment>
        <translation>18 POINTS AVEC TROIS SIX</translation>
    </message>
    <message>
        <source>SCORE  24 FOR FOUR SIXES</source>
        <comment>score.upper.6.4</comment>
        <translation>24 POINTS AVEC QUATRE SIX</translation>
    </message>
    <message>
        <source>SCORE  30 FOR FIVE SIXES</source>
        <comment>score.upper.6.5</comment>
        <translation>30 POINTS AVEC CINQ SIX</translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR THREE OF A KIND</source>
        <comment>score.line.10</comment>
        <translation>
            <numerusform>%n POINT POUR LE BRELAN</numerusform>
            <numerusform>%n POINTS POUR LE BRELAN</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR FOUR OF A KIND</source>
        <comment>score.line.11</comment>
        <translation>
            <numerusform>%n POINT POUR LE CARRÉ</numerusform>
            <numerusform>%n POINTS POUR LE CARRÉ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR A FULL HOUSE</source>
        <comment>score.line.12</comment>
        <translation>
            <numerusform>%n POINT POUR LE FULL</numerusform>
            <numerusform>%n POINTS POUR LE FULL</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR A LOW STRAIGHT</source>
        <comment>score.line.13</comment>
        <translation>
            <numerusform>%n POINT POUR LA PETITE SUITE</numerusform>
            <numerusform>%n POINTS POUR LA PETITE SUITE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR A HIGH STRAIGHT</source>
        <comment>score.line.14</comment>
        <translation>
            <numerusform>%n POINT POUR LA GRANDE SUITE</numerusform>
            <numerusform>%n POINTS POUR LA GRANDE SUITE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR QUINTABBLE</source>
        <comment>score.line.15</comment>
        <translation>
            <numerusform>%n POINT POUR LE QUINTABBLE</numerusform>
            <numerusform>%n POINTS POUR LE QUINTABBLE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SCORE  %n FOR CHANCE</source>
        <comment>score.line.16</comment>
        <translation>
            <numerusform>%n POINT POUR LA CHANCE</numerusform>
            <numerusform>%n POINTS POUR LA CHANCE</numerusform>
        </translation>
    </message>
    <message>
        <source>PLUS 100 FOR EXTRA QUINTABBLE</source>
        <comment>score.extra_bonus</comment>
        <translation>PLUS 100&#xa0;: NOUVEAU QUINTABBLE</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Are you sure you want to start a new game ?</source>
        <comment>question.new_game</comment>
        <translation>Voulez-vous vraiment commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave Quintabble  ?</source>
        <comment>question.exit</comment>
        <translation>Voulez-vous vraiment quitter Quintabble&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores ?</source>
        <comment>question.clear_scores</comment>
        <translation>Voulez-vous vraiment effacer tous les scores&#xa0;?</translation>
    </message>
    <message>
        <source>The desktop could not open a new e-mail message.</source>
        <comment>support.mail_failed</comment>
        <translation>Le bureau n&apos;a pas pu ouvrir de nouveau message électronique.</translation>
    </message>
    <message>
        <source>The desktop could not open the web site in a browser.</source>
        <comment>support.web_failed</comment>
        <translation>Le bureau n&apos;a pas pu ouvrir le site web dans un navigateur.</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept, so it will be lost if the program ends before it does:
%1</source>
        <comment>kept.write_failed</comment>
        <translation>La partie en cours ne peut pas être conservée&#xa0;; elle sera perdue si le programme se termine avant elle&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>RowCaption</name>
    <message>
        <source>ONES</source>
        <comment>row.1</comment>
        <translation>AS</translation>
    </message>
    <message>
        <source>TWOS</source>
        <comment>row.2</comment>
        <translation>DEUX</translation>
    </message>
    <message>
        <source>THREES</source>
        <comment>row.3</comment>
        <translation>TROIS</translation>
    </message>
    <message>
        <source>FOURS</source>
        <comment>row.4</comment>
        <translation>QUATRE</translation>
    </message>
    <message>
        <source>FIVES</source>
        <comment>row.5</comment>
        <translation>CINQ</translation>
    </message>
    <message>
        <source>SIXES</source>
        <comment>row.6</comment>
        <translation>SIX</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <comment>row.7</comment>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>BONUS if 63 or over</source>
        <comment>row.8</comment>
        <translation>BONUS si 63 ou plus</translation>
    </message>
    <message>
        <source>TOTAL OF UPPER SECTION</source>
        <comment>row.9</comment>
        <translation>TOTAL SECTION SUPÉRIEURE</translation>
    </message>
    <message>
        <source>THREE OF A KIND</source>
        <comment>row.10</comment>
        <translation>BRELAN</translation>
    </message>
    <message>
        <source>FOUR OF A KIND</source>
        <comment>row.11</comment>
        <translation>CARRÉ</translation>
    </message>
    <message>
        <source>FULL HOUSE</source>
        <comment>row.12</comment>
        <translation>FULL</translation>
    </message>
    <message>
        <source>LOW STRAIGHT</source>
        <comment>row.13</comment>
        <translation>PETITE SUITE</translation>
    </message>
    <message>
        <source>HIGH STRAIGHT</source>
        <comment>row.14</comment>
        <translation>GRANDE SUITE</translation>
    </message>
    <message>
        <source>CHANCE</source>
        <comment>row.16</comment>
        <translation>CHANCE</translation>
    </message>
    <message>
        <source>TOTAL OF LOWER SECTION</source>
        <comment>row.17</comment>
        <translation>TOTAL SECTION INFÉRIEURE</translation>
    </message>
    <message>
        <source>UPPER SECTION</source>
        <comment>row.18</comment>
        <translation>SECTION SUPÉRIEURE</translation>
    </message>
    <message>
        <source>GRAND TOTAL</source>
        <comment>row.19</comment>
        <translation>TOTAL GÉNÉRAL</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>one</source>
        <comment>face.1</comment>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <comment>face.2</comment>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <comment>face.3</comment>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <comment>face.4</comment>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <comment>face.5</comment>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <comment>face.6</comment>
        <translation>six</translation>
    </message>
    <message>
        <source>You rolled %1</source>
        <comment>speech.you_rolled</comment>
        <translation>Vous avez obtenu %1</translation>
    </message>
    <message>
        <source>PC rolled %1</source>
        <comment>speech.pc_rolled</comment>
        <translation>Le PC a obtenu %1</translation>
    </message>
    <message>
        <source>PC keeps %1</source>
        <comment>speech.pc_keeps</comment>
        <translation>Le PC garde %1</translation>
    </message>
    <message>
        <source>PC keeps all five</source>
        <comment>speech.pc_keeps_all</comment>
        <translation>Le PC garde les cinq dés</translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <comment>speech.die_held</comment>
        <translation>Dé %1&#xa0;: %2, gardé</translation>
    </message>
    <message>
        <source>Die %1: %2, not held</source>
        <comment>speech.die_free</comment>
        <translation>Dé %1&#xa0;: %2, non gardé</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>speech.dice_none_held</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1; die %2 held</source>
        <comment>speech.dice_one_held</comment>
        <translation>%1&#xa0;; dé %2 gardé</translation>
    </message>
    <message>
        <source>%1; dice %2 held</source>
        <comment>speech.dice_some_held</comment>
        <translation>%1&#xa0;; dés %2 gardés</translation>
    </message>
    <message>
        <source>%1; all held</source>
        <comment>speech.dice_all_held</comment>
        <translation>%1&#xa0;; tous gardés</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list.sep</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment>list.last</comment>
        <translation> et </translation>
    </message>
    <message numerus="yes">
        <source>scores %n</source>
        <comment>preview.plain</comment>
        <translation>
            <numerusform>rapporte %n point</numerusform>
            <numerusform>rapporte %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scores %n and %1 for the extra Quintabble</source>
        <comment>preview.extra</comment>
        <translation>
            <numerusform>rapporte %n point et %1 pour le Quintabble en plus</numerusform>
            <numerusform>rapporte %n points et %1 pour le Quintabble en plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scores %n and the bonus of %1</source>
        <comment>preview.bonus</comment>
        <translation>
            <numerusform>rapporte %n point et le bonus de %1</numerusform>
            <numerusform>rapporte %n points et le bonus de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>scores %n and %1 for the extra Quintabble and the bonus of %2</source>
        <comment>preview.extra_bonus</comment>
        <translation>
            <numerusform>rapporte %n point, %1 pour le Quintabble en plus et le bonus de %2</numerusform>
            <numerusform>rapporte %n points, %1 pour le Quintabble en plus et le bonus de %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Final totals: you %1, PC %2</source>
        <comment>speech.final_totals</comment>
        <translation>Totaux finaux&#xa0;: vous %1, PC %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <comment>about.a.screen</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quintabble icon</source>
        <comment>about.a.icon</comment>
        <translation>Icône de Quintabble</translation>
    </message>
    <message>
        <source>Version %1</source>
        <comment>about.version</comment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <comment>about.from</comment>
        <translation>par %1</translation>
    </message>
    <message>
        <source>Free software: GNU GPL 3 or later</source>
        <comment>about.licence</comment>
        <translation>Logiciel libre&#xa0;: GNU GPL 3 ou ultérieure</translation>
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
        <translation>VOUS</translation>
    </message>
    <message>
        <source>UPPER SECTION</source>
        <comment>game.caption.upper</comment>
        <translation>SECTION SUPÉRIEURE</translation>
    </message>
    <message>
        <source>LOWER SECTION</source>
        <comment>game.caption.lower</comment>
        <translation>SECTION INFÉRIEURE</translation>
    </message>
    <message>
        <source>Score only 1s</source>
        <comment>game.note.only.1</comment>
        <translation>Total des 1</translation>
    </message>
    <message>
        <source>Score only 2s</source>
        <comment>game.note.only.2</comment>
        <translation>Total des 2</translation>
    </message>
    <message>
        <source>Score only 3s</source>
        <comment>game.note.only.3</comment>
        <translation>Total des 3</translation>
    </message>
    <message>
        <source>Score only 4s</source>
        <comment>game.note.only.4</comment>
        <translation>Total des 4</translation>
    </message>
    <message>
        <source>Score only 5s</source>
        <comment>game.note.only.5</comment>
        <translation>Total des 5</translation>
    </message>
    <message>
        <source>Score only 6s</source>
        <comment>game.note.only.6</comment>
        <translation>Total des 6</translation>
    </message>
    <message>
        <source>Score 25</source>
        <comment>game.note.score.25</comment>
        <translation>25 points</translation>
    </message>
    <message>
        <source>Score 30</source>
        <comment>game.note.score.30</comment>
        <translation>30 points</translation>
    </message>
    <message>
        <source>Score 40</source>
        <comment>game.note.score.40</comment>
        <translation>40 points</translation>
    </message>
    <message>
        <source>Score 50</source>
        <comment>game.note.score.50</comment>
        <translation>50 points</translation>
    </message>
    <message>
        <source>HELD</source>
        <comment>game.held</comment>
        <translation>GARDÉ</translation>
    </message>
    <message>
        <source>HOLD</source>
        <comment>game.hold</comment>
        <translation>GARDER</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <comment>game.cancel</comment>
        <translation>LIBÉRER</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <comment>game.roll_dice</comment>
        <translation>Lancer les dés</translation>
    </message>
    <message>
        <source>Confirm Selection</source>
        <comment>game.confirm</comment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <comment>game.new_game</comment>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>game.a.screen</comment>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Dice</source>
        <comment>game.a.dice</comment>
        <translation>Dés</translation>
    </message>
    <message>
        <source>rolling</source>
        <comment>game.a.rolling</comment>
        <translation>en train de rouler</translation>
    </message>
    <message>
        <source>Dice cup</source>
        <comment>game.a.cup</comment>
        <translation>Gobelet</translation>
    </message>
    <message>
        <source>Arrow to PC, %1</source>
        <comment>game.a.arrow</comment>
        <translation>Flèche vers le PC, %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <comment>game.a.die</comment>
        <translation>Dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, held</source>
        <comment>game.a.die_held</comment>
        <translation>, gardé</translation>
    </message>
    <message>
        <source>, worth keeping</source>
        <comment>game.a.die_worth</comment>
        <translation>, à garder selon le conseil</translation>
    </message>
    <message>
        <source>Hold die %1</source>
        <comment>game.a.hold</comment>
        <translation>Garder le dé %1</translation>
    </message>
    <message>
        <source>Cancel hold of die %1</source>
        <comment>game.a.cancel</comment>
        <translation>Libérer le dé %1</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <comment>game.a.cell</comment>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>game.a.empty</comment>
        <translation>vide</translation>
    </message>
    <message>
        <source> Worth scoring.</source>
        <comment>game.a.worth_scoring</comment>
        <translation> Ligne conseillée.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>game.a.preview_end</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Hint: working out the best play...</source>
        <comment>hint.working</comment>
        <translation>Conseil&#xa0;: calcul du meilleur jeu…</translation>
    </message>
    <message>
        <source>Hint: working out the best play, %1% done</source>
        <comment>hint.working_progress</comment>
        <translation>Conseil&#xa0;: calcul du meilleur jeu, %1&#xa0;% fait</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Instructions</source>
        <comment>help.a.screen</comment>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Instructions for Quintabble</source>
        <comment>help.a.viewer</comment>
        <translation>Règles de Quintabble</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>help.return</comment>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;Game</source>
        <comment>menu.game</comment>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <comment>menu.new_game</comment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <comment>menu.scores</comment>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>menu.options</comment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>menu.hint</comment>
        <translation>&amp;Conseil</translation>
    </message>
    <message>
        <source>Game &amp;Review</source>
        <comment>menu.review</comment>
        <translation>&amp;Analyse de la partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>menu.exit</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu.help</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <comment>menu.instructions</comment>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <comment>menu.support</comment>
        <translation>&amp;Assistance</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>menu.about</comment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Statis&amp;tics</source>
        <comment>menu.statistics</comment>
        <translation>&amp;Statistiques</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <comment>options.a.screen</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>options.title</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>options.ok</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>options.sound</comment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sounds Off</source>
        <comment>options.sound_off</comment>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Sounds On</source>
        <comment>options.sound_on</comment>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Game pace</source>
        <comment>options.pace</comment>
        <translation>Vitesse du jeu</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>options.pace.normal</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>options.pace.fast</comment>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Instant PC</source>
        <comment>options.pace.instant</comment>
        <translation>PC instantané</translation>
    </message>
    <message>
        <source>every pause and animation as long as the game was made with</source>
        <comment>options.pace.normal_d</comment>
        <translation>pauses et animations à leur durée d&apos;origine</translation>
    </message>
    <message>
        <source>every pause and animation at a quarter</source>
        <comment>options.pace.fast_d</comment>
        <translation>pauses et animations réduites au quart</translation>
    </message>
    <message>
        <source>the PC&apos;s turn shown at once, the rest fast</source>
        <comment>options.pace.instant_d</comment>
        <translation>le tour du PC d&apos;un seul coup, le reste en rapide</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>options.pace.tooltip</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Window size</source>
        <comment>options.size</comment>
        <translation>Taille de la fenêtre</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>options.size.option</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Window size %1 %</source>
        <comment>options.size.a</comment>
        <translation>Taille de la fenêtre %1&#xa0;%</translation>
    </message>
    <message>
        <source>The new size shows when Quintabble next starts.</source>
        <comment>options.size.note</comment>
        <translation>La nouvelle taille s&apos;appliquera au prochain lancement de Quintabble.</translation>
    </message>
</context>
<context>
    <name>frmReview</name>
    <message>
        <source>Game Review</source>
        <comment>review.a.screen</comment>
        <translation>Analyse de la partie</translation>
    </message>
    <message>
        <source>Game Review</source>
        <comment>review.title</comment>
        <translation>Analyse de la partie</translation>
    </message>
    <message>
        <source>Game Review. %1</source>
        <comment>review.said</comment>
        <translation>Analyse de la partie. %1</translation>
    </message>
    <message>
        <source>Your turns</source>
        <comment>review.a.turns</comment>
        <translation>Vos tours</translation>
    </message>
    <message>
        <source>Round</source>
        <comment>review.h.round</comment>
        <translation>Manche</translation>
    </message>
    <message>
        <source>You kept and scored</source>
        <comment>review.h.played</comment>
        <translation>Gardé et marqué</translation>
    </message>
    <message>
        <source>Best with your dice</source>
        <comment>review.h.best</comment>
        <translation>Meilleur jeu avec vos dés</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>review.h.cost</comment>
        <translation>Coût</translation>
    </message>
    <message>
        <source>none</source>
        <comment>review.none</comment>
        <translation>aucun</translation>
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
        <translation>tout garder&#xa0;: %1</translation>
    </message>
    <message>
        <source>Chart of your expected final total</source>
        <comment>review.a.chart</comment>
        <translation>Graphique de votre total final espéré</translation>
    </message>
    <message>
        <source>Your expected final total</source>
        <comment>review.chart.title</comment>
        <translation>Votre total final espéré</translation>
    </message>
    <message>
        <source>end</source>
        <comment>review.chart.end</comment>
        <translation>fin</translation>
    </message>
    <message>
        <source>before round %1: %2</source>
        <comment>review.point.before</comment>
        <translation>avant la manche %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>at the end: %2</source>
        <comment>review.point.end</comment>
        <translation>à la fin&#xa0;: %2</translation>
    </message>
    <message>
        <source>; </source>
        <comment>review.point_sep</comment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>Working out the best play: %1% done.</source>
        <comment>review.working.progress</comment>
        <translation>Calcul du meilleur jeu&#xa0;: %1&#xa0;% fait.</translation>
    </message>
    <message>
        <source>Working out the best play...</source>
        <comment>review.working</comment>
        <translation>Calcul du meilleur jeu…</translation>
    </message>
    <message>
        <source> What your play cost follows.</source>
        <comment>review.working.more</comment>
        <translation> Le coût de votre jeu suivra.</translation>
    </message>
    <message>
        <source>Your play cost %1 points against the best play; the PC&apos;s rules cost %2.

Final totals: you %3, PC %4.</source>
        <comment>review.verdict</comment>
        <translation>Votre jeu a coûté %1 points par rapport au meilleur jeu&#xa0;; les règles du PC ont coûté %2.

Totaux finaux&#xa0;: vous %3, PC %4.</translation>
    </message>
    <message>
        <source>

A cost is what a choice gave away of the expected final total. Best with your dice: after each of your rolls, the best keep with the dice you really rolled, then the best line.</source>
        <comment>review.explain</comment>
        <translation>

Le coût est ce qu&apos;un choix a fait perdre sur le total final espéré. Meilleur jeu avec vos dés&#xa0;: après chacun de vos lancers, les meilleurs dés à garder parmi ceux que vous avez vraiment obtenus, puis la meilleure ligne.</translation>
    </message>
    <message>
        <source>Round %1</source>
        <comment>review.d.round</comment>
        <translation>Manche %1</translation>
    </message>
    <message>
        <source>Round %1: your expected final total before it %2</source>
        <comment>review.d.round_expected</comment>
        <translation>Manche %1&#xa0;: votre total final espéré au départ&#xa0;: %2</translation>
    </message>
    <message>
        <source>Roll %1: %2</source>
        <comment>review.d.roll</comment>
        <translation>Lancer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Roll %1 (%2)</source>
        <comment>review.d.roll_at</comment>
        <translation>Lancer %1 (%2)</translation>
    </message>
    <message>
        <source>Line (%1)</source>
        <comment>review.d.line_at</comment>
        <translation>Ligne (%1)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <comment>review.d.decision</comment>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>; best: %1, %2; cost %3</source>
        <comment>review.d.worse</comment>
        <translation>&#xa0;; meilleur&#xa0;: %1, %2&#xa0;; coût %3</translation>
    </message>
    <message>
        <source>: the best</source>
        <comment>review.d.best</comment>
        <translation>&#xa0;: le meilleur choix</translation>
    </message>
    <message>
        <source>you keep %1</source>
        <comment>review.you.keep</comment>
        <translation>vous gardez %1</translation>
    </message>
    <message>
        <source>you roll all five again</source>
        <comment>review.you.reroll_all</comment>
        <translation>vous relancez tout</translation>
    </message>
    <message>
        <source>you keep all five</source>
        <comment>review.you.stand</comment>
        <translation>vous gardez tout</translation>
    </message>
    <message>
        <source>you keep all five and score %1</source>
        <comment>review.you.stand_score</comment>
        <translation>vous gardez tout et marquez %1</translation>
    </message>
    <message>
        <source>you score %1</source>
        <comment>review.you.score</comment>
        <translation>vous marquez %1</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>review.return</comment>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>frmScores</name>
    <message>
        <source>High Scores</source>
        <comment>scores.a.screen</comment>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Games Won :</source>
        <comment>scores.games_won</comment>
        <translation>Victoires&#xa0;:</translation>
    </message>
    <message>
        <source>Players :</source>
        <comment>scores.players</comment>
        <translation>Joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>PC :</source>
        <comment>scores.pc</comment>
        <translation>PC&#xa0;:</translation>
    </message>
    <message>
        <source>High Scores :</source>
        <comment>scores.high_scores</comment>
        <translation>Records&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>scores.name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>scores.date</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>scores.score</comment>
        <translation>Score</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>scores.ok</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <comment>scores.clear</comment>
        <translation>Effacer les scores</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>scores.return</comment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Games won by players: %1</source>
        <comment>scores.a.won_players</comment>
        <translation>Parties gagnées par le joueur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Games won by PC: %1</source>
        <comment>scores.a.won_pc</comment>
        <translation>Parties gagnées par le PC&#xa0;: %1</translation>
    </message>
    <message>
        <source>Entry %1: %2</source>
        <comment>scores.a.entry</comment>
        <translation>Rang %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>scores.a.empty</comment>
        <translation>vide</translation>
    </message>
    <message>
        <source>date %1</source>
        <comment>scores.a.date</comment>
        <translation>date %1</translation>
    </message>
    <message>
        <source>score %1</source>
        <comment>scores.a.score</comment>
        <translation>score %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Title</source>
        <comment>title.a.screen</comment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Logo: five dice</source>
        <comment>title.a.logo</comment>
        <translation>Logo&#xa0;: cinq dés</translation>
    </message>
    <message>
        <source>presents</source>
        <comment>title.presents</comment>
        <translation>présente</translation>
    </message>
    <message>
        <source>Instructions</source>
        <comment>title.instructions</comment>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Play Game</source>
        <comment>title.play</comment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Scores</source>
        <comment>title.scores</comment>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>title.exit</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Another Quintabble is running: its game in progress stays with it, and games played here are not kept.</source>
        <comment>kept.busy</comment>
        <translation>Un autre Quintabble est ouvert&#xa0;: sa partie en cours reste avec lui, et les parties jouées ici ne sont pas conservées.</translation>
    </message>
    <message>
        <source>Games in progress cannot be kept in %1 (%2).</source>
        <comment>kept.cannot_keep</comment>
        <translation>Les parties en cours ne peuvent pas être conservées dans %1 (%2).</translation>
    </message>
    <message>
        <source>it was kept by another version of Quintabble</source>
        <comment>kept.why.version</comment>
        <translation>elle a été conservée par une autre version de Quintabble</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <comment>kept.why.damaged</comment>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>The game left last time cannot be continued: %1.</source>
        <comment>kept.unreadable</comment>
        <translation>La partie laissée la dernière fois ne peut pas être reprise&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The game left last time cannot be continued: %1. It was set aside as &quot;%2&quot;.</source>
        <comment>kept.set_aside</comment>
        <translation>La partie laissée la dernière fois ne peut pas être reprise&#xa0;: %1. Elle a été mise de côté sous le nom «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>before its first round</source>
        <comment>kept.where.start</comment>
        <translation>avant la 1re manche</translation>
    </message>
    <message>
        <source>in round %1 of 13</source>
        <comment>kept.where.round</comment>
        <translation>à la manche %1 sur 13</translation>
    </message>
    <message>
        <source>A game left %1 on %2 is kept: you %3, PC %4.</source>
        <comment>kept.notice</comment>
        <translation>Partie conservée, laissée %1 le %2&#xa0;: vous %3, PC %4.</translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <comment>title.continue</comment>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>&amp;Leave Game</source>
        <comment>title.leave</comment>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>Continue Game</source>
        <comment>title.a.continue</comment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Leave Game</source>
        <comment>title.a.leave</comment>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Go on with the game left last time</source>
        <comment>title.a.continue_what</comment>
        <translation>Reprendre la partie laissée la dernière fois</translation>
    </message>
    <message>
        <source>No longer keep the game left last time</source>
        <comment>title.a.leave_what</comment>
        <translation>Ne plus conserver la partie laissée la dernière fois</translation>
    </message>
    <message>
        <source>Continue Game, or Leave Game. Play Game starts a new game.</source>
        <comment>title.a.kept_choice</comment>
        <translation>Reprendre, ou Abandonner. Jouer commence une nouvelle partie.</translation>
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
        <translation>Partie</translation>
    </message>
    <message>
        <source>Played</source>
        <comment>stats.h.played</comment>
        <translation>Jouée</translation>
    </message>
    <message>
        <source>You</source>
        <comment>stats.you</comment>
        <translation>Vous</translation>
    </message>
    <message>
        <source>PC</source>
        <comment>stats.pc</comment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>stats.h.cost</comment>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Chart of what your decisions cost, game by game</source>
        <comment>stats.a.cost_chart</comment>
        <translation>Graphique de ce qu&apos;ont coûté vos décisions, partie par partie</translation>
    </message>
    <message>
        <source>Game %1: your decisions cost %2 points</source>
        <comment>stats.cost_point</comment>
        <translation>Partie %1&#xa0;: vos décisions ont coûté %2 points</translation>
    </message>
    <message>
        <source>No game judged yet.</source>
        <comment>stats.cost_none</comment>
        <translation>Aucune partie jugée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Over %1 games your decisions cost %2 points a game against the best play; the first %3 cost %4 on average, the last %3 cost %5.</source>
        <comment>stats.a.cost_summary</comment>
        <translation>Sur %1 parties, vos décisions ont coûté %2 points par partie par rapport au meilleur jeu&#xa0;; les %3 premières ont coûté %4 en moyenne, les %3 dernières %5.</translation>
    </message>
    <message>
        <source>What your decisions cost, game by game</source>
        <comment>stats.cost_chart.title</comment>
        <translation>Ce qu&apos;ont coûté vos décisions, partie par partie</translation>
    </message>
    <message>
        <source>games</source>
        <comment>stats.cost_chart.axis</comment>
        <translation>parties</translation>
    </message>
    <message>
        <source>Chart of the totals, yours against the PC&apos;s</source>
        <comment>stats.a.totals_chart</comment>
        <translation>Graphique des totaux, les vôtres face à ceux du PC</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <comment>stats.totals_none</comment>
        <translation>Pas encore de partie.</translation>
    </message>
    <message>
        <source>One point a game, your total across and the PC&apos;s up. Your totals: lowest %1, middle %2, highest %3. The PC&apos;s: lowest %4, middle %5, highest %6.</source>
        <comment>stats.a.totals_summary</comment>
        <translation>Un point par partie, votre total à l&apos;horizontale et celui du PC à la verticale. Vos totaux&#xa0;: le plus bas %1, médian %2, le plus haut %3. Ceux du PC&#xa0;: le plus bas %4, médian %5, le plus haut %6.</translation>
    </message>
    <message>
        <source>Totals: yours across, the PC&apos;s up</source>
        <comment>stats.totals_chart.title</comment>
        <translation>Totaux&#xa0;: les vôtres en largeur, ceux du PC en hauteur</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>stats.title</comment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Totals, fives of a kind and upper bonus</source>
        <comment>stats.a.totals_table</comment>
        <translation>Totaux, Quintabbles et bonus</translation>
    </message>
    <message>
        <source>Mean total</source>
        <comment>stats.mean</comment>
        <translation>Total moyen</translation>
    </message>
    <message>
        <source>Best total</source>
        <comment>stats.best</comment>
        <translation>Meilleur total</translation>
    </message>
    <message>
        <source>Worst total</source>
        <comment>stats.worst</comment>
        <translation>Pire total</translation>
    </message>
    <message>
        <source>Fives of a kind</source>
        <comment>stats.fives</comment>
        <translation>Quintabbles</translation>
    </message>
    <message>
        <source>Upper bonus</source>
        <comment>stats.bonus</comment>
        <translation>Bonus du haut</translation>
    </message>
    <message>
        <source>Your games, the newest first</source>
        <comment>stats.a.games</comment>
        <translation>Vos parties, la plus récente d&apos;abord</translation>
    </message>
    <message>
        <source>Review Game</source>
        <comment>stats.review</comment>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>stats.return</comment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>No games yet: every game you finish is kept here.</source>
        <comment>stats.empty</comment>
        <translation>Pas encore de partie&#xa0;: chaque partie que vous terminez est conservée ici.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <comment>stats.unreadable</comment>
        <translation>L&apos;historique ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Games played: %1. You won %2, lost %3 and drew %4.</source>
        <comment>stats.summary</comment>
        <translation>Parties jouées&#xa0;: %1. Vous en avez gagné %2, perdu %3 et fait %4 nulles.</translation>
    </message>
    <message>
        <source>%1% of games</source>
        <comment>stats.bonus_rate</comment>
        <translation>%1&#xa0;% des parties</translation>
    </message>
    <message>
        <source>Working out the best play: %1% done.</source>
        <comment>stats.working.progress</comment>
        <translation>Calcul du meilleur jeu&#xa0;: %1&#xa0;% fait.</translation>
    </message>
    <message>
        <source>Working out the best play...</source>
        <comment>stats.working</comment>
        <translation>Calcul du meilleur jeu…</translation>
    </message>
    <message>
        <source>Judging your games: %1 of %2 done.</source>
        <comment>stats.judging</comment>
        <translation>Analyse de vos parties&#xa0;: %1 sur %2 faites.</translation>
    </message>
    <message>
        <source>This game could not be kept in the history (%1). The program keeps it and tries again after the next game.</source>
        <comment>history.not_kept</comment>
        <translation>Cette partie n&apos;a pas pu être conservée dans l&apos;historique (%1). Le programme la garde et réessaiera après la prochaine partie.</translation>
    </message>
    <message>
        <source>This game cannot be read from the history.</source>
        <comment>history.unreadable</comment>
        <translation>Cette partie ne peut pas être lue dans l&apos;historique.</translation>
    </message>
</context>
<context>
    <name>frmSupport</name>
    <message>
        <source>Support</source>
        <comment>support.a.screen</comment>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Support</source>
        <comment>support.heading</comment>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>For All Support Questions</source>
        <comment>support.questions</comment>
        <translation>Pour toute question</translation>
    </message>
    <message>
        <source>Email Us at</source>
        <comment>support.email_us</comment>
        <translation>Écrivez-nous à</translation>
    </message>
    <message>
        <source>Or Visit Our Web Site at</source>
        <comment>support.visit</comment>
        <translation>Ou visitez notre site web</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>support.return</comment>
        <translation>Retour</translation>
    </message>
</context>
</TS>
