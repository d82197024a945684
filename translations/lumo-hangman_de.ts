<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1.%2.%3 for %4 %5-bit</source>
        <translation>Version %1.%2.%3 für %4 %5-Bit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Lumo Hangman</source>
        <translation>Über Lumo Hangman</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Wort nicht gefunden</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Wort:</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Zur Quellliste hinzufügen</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Zur Zielliste hinzufügen</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Erklärung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Erklärung</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>GLÜCKWUNSCH!</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Du hast gewonnen</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Create a New Word List</source>
        <translation>Neue Wortliste erstellen</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Wörter selbst eingeben</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Wörter aus einer anderen Wortliste übertragen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Gib einen Namen für die neue Datei ein</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Du musst einen Namen für die neue Datei eingeben.</translation>
    </message>
    <message>
        <source> already exists. Opening existing file.</source>
        <translation> ist schon vorhanden. Die vorhandene Datei wird geöffnet.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Word Transfer</source>
        <translation>Wörter übertragen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>&amp;Quellliste öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>&amp;Zielliste öffnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Quellliste:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Zielliste:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Search source</source>
        <translation>Quelle durchsuchen</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Du musst eine Zielliste auswählen.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Du musst eine Quellliste auswählen.</translation>
    </message>
    <message>
        <source>%1 copied to the destination list</source>
        <translation>%1 in die Zielliste kopiert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2</source>
        <translation>„%1“ ist nicht mehr in %2</translation>
    </message>
    <message>
        <source>%1 deleted from the destination list</source>
        <translation>%1 aus der Zielliste gelöscht</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Die Quelldatei muss anders heißen als die Zieldatei.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Die Zieldatei muss anders heißen als die Quelldatei.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Wortlisten-Editor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2</source>
        <translation>„%1“ ist nicht mehr in %2</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Ex&amp;port...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Words imported into %1</source>
        <translation>Wörter in %1 importiert</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Word List</source>
        <translation>Wortliste exportieren</translation>
    </message>
    <message>
        <source>Word list exported to %1</source>
        <translation>Wortliste nach %1 exportiert</translation>
    </message>
    <message>
        <source>Words left out of %2, as they hold characters that a text cannot carry back into a list: %1.</source>
        <translation>In %2 fehlen Wörter mit Zeichen, die ein Text nicht in eine Liste zurückbringen kann. Anzahl: %1.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Galgen</translation>
    </message>
    <message>
        <source>Snowman</source>
        <translation>Schneemann</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Blume</translation>
    </message>
</context>
<context>
    <name>GameRound</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Für dieses Wort gibt es in der Wortliste keinen Tipp.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Starting</source>
        <translation>Wird gestartet</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>New game, 1 letter</source>
        <translation>Neues Spiel, ein Buchstabe</translation>
    </message>
    <message>
        <source>New game, %1 letters</source>
        <translation>Neues Spiel, %1 Buchstaben</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Deine Wortliste hat weniger als 2 Wörter. Wähle eine Wortliste mit mindestens 2 Wörtern aus, um zu spielen.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>%1, already guessed</source>
        <translation>%1, schon geraten</translation>
    </message>
    <message>
        <source>%1, in the word. %2, %3</source>
        <translation>%1 ist im Wort. %2. %3</translation>
    </message>
    <message>
        <source>%1, not in the word. %2</source>
        <translation>%1 ist nicht im Wort. %2</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Neue Wortliste erstellen</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Wortliste auswählen</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Spiel neu &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Tipps</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>Tipps &amp;einschalten</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Wann anzeigen</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Tastatur &amp;einschalten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Wortliste bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Transfer Words</source>
        <translation>Wörter ü&amp;bertragen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How To &amp;Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <source>&amp;About Lumo Hangman</source>
        <translation>&amp;Über Lumo Hangman</translation>
    </message>
    <message>
        <source>1 guess left</source>
        <translation>Noch ein Versuch</translation>
    </message>
    <message>
        <source>%1 guesses left</source>
        <translation>Noch %1 Versuche</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Bei wie vielen übrigen Versuchen soll die Schaltfläche „Tipp“ erscheinen? (0 schaltet die Tipps aus, bei 10 gibt es sie immer)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Accented Letters by Plain Key</source>
        <translation>&amp;Umlaute und Akzente mit dem Grundbuchstaben raten</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>&amp;Gallows</source>
        <translation>&amp;Galgen</translation>
    </message>
    <message>
        <source>&amp;Snowman</source>
        <translation>&amp;Schneemann</translation>
    </message>
    <message>
        <source>&amp;Flower</source>
        <translation>&amp;Blume</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>S&amp;pieler</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Aktueller Spieler</translation>
    </message>
    <message>
        <source>&amp;Add Player...</source>
        <translation>&amp;Spieler hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>&amp;Export Records...</source>
        <translation>&amp;Ergebnisse exportieren...</translation>
    </message>
    <message>
        <source>P&amp;ractise Missed Words</source>
        <translation>Nicht erratene Wörter ü&amp;ben</translation>
    </message>
    <message>
        <source>&amp;Two Players...</source>
        <translation>&amp;Zwei Spieler...</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print &amp;Word List...</source>
        <translation>&amp;Wortliste drucken...</translation>
    </message>
    <message>
        <source>Print Wor&amp;ksheet...</source>
        <translation>&amp;Arbeitsblatt drucken...</translation>
    </message>
    <message>
        <source>Print &amp;Answer Key...</source>
        <translation>&amp;Lösungsblatt drucken...</translation>
    </message>
    <message>
        <source>Save Word List as &amp;PDF...</source>
        <translation>Wortliste als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Save Worksheet as P&amp;DF...</source>
        <translation>Arbeitsblatt als P&amp;DF speichern...</translation>
    </message>
    <message>
        <source>Save Answer Key as PD&amp;F...</source>
        <translation>Lösungsblatt als PD&amp;F speichern...</translation>
    </message>
</context>
<context>
    <name>Hangman1</name>
    <message>
        <source>%1 holds %2 records, more than the %3 a word list may hold; it was not compacted</source>
        <translation>%1 enthält %2 Einträge, mehr als die %3, die eine Wortliste haben darf; sie wurde nicht bereinigt</translation>
    </message>
    <message>
        <source>: %1 is compacted, but not yet flushed to disk</source>
        <translation>: %1 ist bereinigt, aber noch nicht vollständig auf den Datenträger geschrieben</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>Modul: </translation>
    </message>
    <message>
        <source>Error Number: </source>
        <translation>Fehlernummer: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Beschreibung: </translation>
    </message>
    <message>
        <source>%1 may only be read: you can play it, but words cannot be added to it, changed or deleted.</source>
        <translation>%1 ist schreibgeschützt: Du kannst damit spielen, aber keine Wörter hinzufügen, ändern oder löschen.</translation>
    </message>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Datendateien (*.DAT)|*.DAT|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Lumo Hangman Help</source>
        <translation>Hilfe zu Lumo Hangman</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Type the first few letters of the word you&apos;re looking for:</source>
        <translation>&amp;Gib die ersten Buchstaben des gesuchten Wortes ein:</translation>
    </message>
    <message>
        <source>Click the index entry you want, and then click Display.</source>
        <translation>Klicke auf den gewünschten Indexeintrag und dann auf „Anzeigen“.</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Index entries</source>
        <translation>Indexeinträge</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be found. It is installed in the same folder as Lumo Hangman.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden. Sie wird im selben Ordner wie Lumo Hangman installiert.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is larger than %2 KB: it is not a help file of Lumo Hangman, and is not read.</source>
        <translation>Die Hilfedatei „%1“ ist größer als %2 KB: Sie ist keine Hilfedatei von Lumo Hangman und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <translation>Die Hilfedatei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This help file has no topic %1. Try the &lt;a href=&quot;topic:contents&quot;&gt;contents&lt;/a&gt;.</source>
        <translation>Diese Hilfedatei hat kein Thema %1. Versuch es mit dem &lt;a href=&quot;topic:contents&quot;&gt;Inhalt&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Topics Found&lt;/h2&gt;
&lt;p&gt;Topics about &quot;%1&quot;:&lt;/p&gt;
&lt;ul&gt;
</source>
        <translation>&lt;h2&gt;Gefundene Themen&lt;/h2&gt;
&lt;p&gt;Themen zu „%1“:&lt;/p&gt;
&lt;ul&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Lumo Hangman Help&lt;/h2&gt;
&lt;p&gt;%1&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Hilfe zu Lumo Hangman&lt;/h2&gt;
&lt;p&gt;%1&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>ImportEntryModel</name>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Added, cut to %1 letters</source>
        <translation>Hinzugefügt, auf %1 Buchstaben gekürzt</translation>
    </message>
    <message>
        <source>Added, definition cut to %1 characters</source>
        <translation>Hinzugefügt, Erklärung auf %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>Skipped: longer than %1 letters</source>
        <translation>Übersprungen: länger als %1 Buchstaben</translation>
    </message>
    <message>
        <source>Skipped: definition longer than %1 characters</source>
        <translation>Übersprungen: Erklärung länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>Skipped: already in the list</source>
        <translation>Übersprungen: schon in der Liste</translation>
    </message>
    <message>
        <source>Skipped: the same word as line %1</source>
        <translation>Übersprungen: dasselbe Wort wie in Zeile %1</translation>
    </message>
    <message>
        <source>Skipped: holds a character a list cannot store: %1</source>
        <translation>Übersprungen: enthält ein Zeichen, das eine Liste nicht speichern kann: %1</translation>
    </message>
    <message>
        <source>Skipped: the list is full (%1 words)</source>
        <translation>Übersprungen: Die Liste ist voll (%1 Wörter)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Was geschieht</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>The word list ends in part of a record. Close the editor, which compacts the list, and import again</source>
        <translation>Die Wortliste endet mit einem unvollständigen Eintrag. Schließe den Editor, der die Liste bereinigt, und importiere noch einmal</translation>
    </message>
    <message>
        <source>Import Words</source>
        <translation>Wörter importieren</translation>
    </message>
    <message>
        <source>Words from:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>(choose a file or the clipboard)</source>
        <translation>(wähle eine Datei oder die Zwischenablage)</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;Datei...</translation>
    </message>
    <message>
        <source>C&amp;lipboard</source>
        <translation>&amp;Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Cut words longer than %1 letters and definitions longer than %2 characters to fit</source>
        <translation>Wörter über %1 Buchstaben und Erklärungen über %2 Zeichen passend &amp;kürzen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Words from a text, TSV or CSV file</source>
        <translation>Wörter aus einer Text-, TSV- oder CSV-Datei</translation>
    </message>
    <message>
        <source>Words from the text on the clipboard</source>
        <translation>Wörter aus dem Text in der Zwischenablage</translation>
    </message>
    <message>
        <source>Entries to import</source>
        <translation>Einträge zum Importieren</translation>
    </message>
    <message>
        <source>Each line of the text with its word, definition and what the import does with it</source>
        <translation>Jede Zeile des Textes mit ihrem Wort, ihrer Erklärung und dem, was der Import mit ihr macht</translation>
    </message>
    <message>
        <source>Word Texts (*.txt;*.tsv;*.csv)|*.txt;*.tsv;*.csv|All Files (*.*)|*.*</source>
        <translation>Textdateien mit Wörtern (*.txt;*.tsv;*.csv)|*.txt;*.tsv;*.csv|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Import Words From</source>
        <translation>Wörter importieren aus</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>In der Zwischenablage ist kein Text.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>The words cannot be read from %1: %2</source>
        <translation>Die Wörter können nicht aus %1 gelesen werden: %2</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than Import reads at once: import it in parts, or with lumo-wordlist.</source>
        <translation>%1 ist größer als %2 MB, mehr, als der Import auf einmal liest: Importiere die Datei in Teilen oder mit lumo-wordlist.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Einträge: %1</translation>
    </message>
    <message>
        <source>To add: %1</source>
        <translation>Hinzuzufügen: %1</translation>
    </message>
    <message>
        <source>Cut to fit: %1</source>
        <translation>Gekürzt: %1</translation>
    </message>
    <message>
        <source>Already in the list: %1</source>
        <translation>Schon in der Liste: %1</translation>
    </message>
    <message>
        <source>Repeated in the text: %1</source>
        <translation>Doppelt im Text: %1</translation>
    </message>
    <message>
        <source>Too long: %1</source>
        <translation>Zu lang: %1</translation>
    </message>
    <message>
        <source>With characters a list cannot store: %1</source>
        <translation>Mit Zeichen, die eine Liste nicht speichern kann: %1</translation>
    </message>
    <message>
        <source>No room in the list: %1</source>
        <translation>Kein Platz in der Liste: %1</translation>
    </message>
    <message>
        <source>Other lines refused: %1</source>
        <translation>Andere abgelehnte Zeilen: %1</translation>
    </message>
</context>
<context>
    <name>LetterKey</name>
    <message>
        <source>in the word</source>
        <translation>im Wort</translation>
    </message>
    <message>
        <source>not in the word</source>
        <translation>nicht im Wort</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>%1 is being changed by another program; try again in a moment</source>
        <translation>%1 wird gerade von einem anderen Programm geändert; versuch es gleich noch einmal</translation>
    </message>
</context>
<context>
    <name>PlayerCommands</name>
    <message>
        <source>Name of the new player:</source>
        <translation>Name des neuen Spielers:</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Records</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>%1 has no missed words to practise.</source>
        <translation>%1 hat zurzeit keine Wörter zum Üben.</translation>
    </message>
    <message>
        <source>%1 has one missed word to practise, and a game needs two words. Play on and try again later.</source>
        <translation>%1 hat erst ein Wort zum Üben, aber ein Spiel braucht zwei Wörter. Spiel weiter und versuch es später noch einmal.</translation>
    </message>
    <message>
        <source>The records file %1 could not be written. Games not kept: %2.</source>
        <translation>Die Ergebnisdatei %1 konnte nicht geschrieben werden. Nicht gespeicherte Spiele: %2.</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot be empty.</source>
        <translation>Der Name eines Spielers darf nicht leer sein.</translation>
    </message>
    <message>
        <source>A player&apos;s name can have at most %1 characters.</source>
        <translation>Der Name eines Spielers darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>There is already a player called %1.</source>
        <translation>Es gibt schon einen Spieler namens %1.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Save Word List as PDF</source>
        <translation>Wortliste als PDF speichern</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Arbeitsblatt als PDF speichern</translation>
    </message>
    <message>
        <source>Save Answer Key as PDF</source>
        <translation>Lösungsblatt als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation>PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>RealDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>RecentGamesChart</name>
    <message>
        <source>Chart of the last games</source>
        <translation>Diagramm der letzten Spiele</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>Noch keine Spiele gespielt.</translation>
    </message>
    <message>
        <source>won, misses: %1</source>
        <translation>gewonnen, Fehlversuche: %1</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>The last games, oldest first: %1 in all, %2 won, %3 lost.</source>
        <translation>Die letzten Spiele, das älteste zuerst: %1 insgesamt, %2 gewonnen, %3 verloren.</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>The records file %1 could not be read (%2). It has been kept as %3, and a new records file has been started.</source>
        <translation>Die Ergebnisdatei %1 konnte nicht gelesen werden (%2). Sie wurde als %3 aufbewahrt, und eine neue Ergebnisdatei wurde angelegt.</translation>
    </message>
</context>
<context>
    <name>RecordsCsv</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fehlversuche</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
</context>
<context>
    <name>RecordsFormat</name>
    <message>
        <source>it is too large to be a records file</source>
        <translation>sie ist zu groß für eine Ergebnisdatei</translation>
    </message>
    <message>
        <source>it is not a records file</source>
        <translation>sie ist keine Ergebnisdatei</translation>
    </message>
    <message>
        <source>it is of a version this program does not know</source>
        <translation>ihre Version kennt dieses Programm nicht</translation>
    </message>
    <message>
        <source>its players or games are missing</source>
        <translation>ihr fehlen die Spieler oder die Spiele</translation>
    </message>
    <message>
        <source>a player&apos;s name is damaged</source>
        <translation>ein Spielername ist beschädigt</translation>
    </message>
    <message>
        <source>a game&apos;s entry is damaged</source>
        <translation>der Eintrag eines Spiels ist beschädigt</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>WORT:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>ERKLÄRUNG:</translation>
    </message>
    <message>
        <source>The word was %1.</source>
        <translation>Das Wort war %1.</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Bad file name or number</source>
        <translation>Dateiname oder -nummer falsch</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Bad file mode</source>
        <translation>Dateimodus falsch</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Datei bereits geöffnet</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>E/A-Fehler des Geräts</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Datei bereits vorhanden</translation>
    </message>
    <message>
        <source>Bad record length</source>
        <translation>Datensatzlänge falsch</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Einlesen hinter Dateiende</translation>
    </message>
    <message>
        <source>Bad record number</source>
        <translation>Datensatznummer falsch</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Zu viele Dateien</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Can&apos;t rename with different drive</source>
        <translation>Umbenennen auf ein anderes Laufwerk nicht möglich</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Abbruch wurde gewählt.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
</context>
<context>
    <name>SimpleCombo</name>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>SORRY !</source>
        <translation>SCHADE!</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Du hast verloren</translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>&amp;Word list:</source>
        <translation>&amp;Wortliste:</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Gespielte Spiele:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Gewonnen:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Verloren:</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>Aktuelle Siegesserie:</translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation>Längste Siegesserie:</translation>
    </message>
    <message>
        <source>Average misses:</source>
        <translation>Fehlversuche im Schnitt:</translation>
    </message>
    <message>
        <source>Games with a hint:</source>
        <translation>Spiele mit Tipp:</translation>
    </message>
    <message>
        <source>Words missed</source>
        <translation>Nicht erratene Wörter</translation>
    </message>
    <message>
        <source>Words &amp;missed:</source>
        <translation>&amp;Nicht erratene Wörter:</translation>
    </message>
    <message>
        <source>&amp;Last games:</source>
        <translation>&amp;Letzte Spiele:</translation>
    </message>
    <message>
        <source>Green: won, red: lost; the taller the bar, the more misses.</source>
        <translation>Grün: gewonnen, rot: verloren; je höher der Balken, desto mehr Fehlversuche.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Alle Listen</translation>
    </message>
    <message>
        <source>%1 on %2: %3 played, %4 won, %5 lost.</source>
        <translation>%1, %2: %3 gespielt, %4 gewonnen, %5 verloren.</translation>
    </message>
    <message>
        <source>Current winning streak: %1, best: %2. Average misses: %3. Games with a hint: %4.</source>
        <translation>Aktuelle Siegesserie: %1, längste: %2. Fehlversuche im Schnitt: %3. Spiele mit Tipp: %4.</translation>
    </message>
</context>
<context>
    <name>TwoPlayerCommands</name>
    <message>
        <source>Add &quot;%1&quot; to the word list %2?</source>
        <translation>„%1“ zur Wortliste %2 hinzufügen?</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; and its hint to the word list %2?</source>
        <translation>„%1“ und seinen Tipp zur Wortliste %2 hinzufügen?</translation>
    </message>
</context>
<context>
    <name>TwoPlayerWord</name>
    <message>
        <source>Two Players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>&amp;Word to guess:</source>
        <translation>&amp;Wort zum Raten:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>Wort &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Hint (may be left empty):</source>
        <translation>&amp;Tipp (darf leer bleiben):</translation>
    </message>
    <message>
        <source>The other player looks away while you type. The word is not shown or spoken.</source>
        <translation>Der andere Spieler schaut weg, während du tippst. Das Wort wird weder angezeigt noch vorgelesen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Word to guess</source>
        <translation>Wort zum Raten</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Type a word for the other player to guess.</source>
        <translation>Gib ein Wort ein, das der andere Spieler raten soll.</translation>
    </message>
    <message>
        <source>The word has a character that a word list cannot store.</source>
        <translation>Das Wort enthält ein Zeichen, das eine Wortliste nicht speichern kann.</translation>
    </message>
    <message>
        <source>The word is too long: a word may have at most 11 characters.</source>
        <translation>Das Wort ist zu lang: Ein Wort darf höchstens 11 Zeichen haben.</translation>
    </message>
    <message>
        <source>The word must have at least one letter to guess.</source>
        <translation>Das Wort muss mindestens einen Buchstaben zum Raten haben.</translation>
    </message>
    <message>
        <source>The hint has a character that a word list cannot store.</source>
        <translation>Der Tipp enthält ein Zeichen, das eine Wortliste nicht speichern kann.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Welcome to Lumo Hangman</source>
        <translation>Willkommen bei Lumo Hangman</translation>
    </message>
    <message>
        <source>Welcome to Lumo Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Willkommen bei Lumo Hangman! Öffne zuerst eine Wortliste. Wähle unten eine Möglichkeit aus.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Beispiel-Wortliste WORDS.DAT öffnen</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Wortliste auswählen</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Neue Wortliste erstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome - </source>
        <translation>Willkommen - </translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>The word list is full: the game reads no more than %1 words, so the word was not added</source>
        <translation>Die Wortliste ist voll: Das Spiel liest höchstens %1 Wörter, deshalb wurde das Wort nicht hinzugefügt</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>No word</source>
        <translation>Kein Wort</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>letter</source>
        <translation>Buchstabe</translation>
    </message>
    <message>
        <source>letters</source>
        <translation>Buchstaben</translation>
    </message>
</context>
<context>
    <name>WordSheet</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Lösungsblatt</translation>
    </message>
</context>
</TS>
