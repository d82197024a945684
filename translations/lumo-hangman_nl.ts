<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1.%2.%3 for %4 %5-bit</source>
        <translation>Versie %1.%2.%3 voor %4 %5-bit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Lumo Hangman</source>
        <translation>Over Lumo Hangman</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Woord niet gevonden</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Woord:</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Aan bronlijst toevoegen</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Aan doellijst toevoegen</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Betekenis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Betekenis</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>GEFELICITEERD!</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Je hebt gewonnen</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Create a New Word List</source>
        <translation>Nieuwe woordenlijst maken</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Zelf woorden intypen</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Woorden overzetten uit een andere lijst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Geef het nieuwe bestand een naam</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Je moet een naam voor het nieuwe bestand opgeven.</translation>
    </message>
    <message>
        <source> already exists. Opening existing file.</source>
        <translation> bestaat al. Het bestaande bestand wordt geopend.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Word Transfer</source>
        <translation>Woorden overzetten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>&amp;Bronlijst openen</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>&amp;Doellijst openen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Bronlijst:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Doellijst:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Search source</source>
        <translation>Zoeken in bron</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Je moet een doellijst kiezen.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Je moet een bronlijst kiezen.</translation>
    </message>
    <message>
        <source>%1 copied to the destination list</source>
        <translation>%1 gekopieerd naar de doellijst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2</source>
        <translation>&quot;%1&quot; staat niet meer in %2</translation>
    </message>
    <message>
        <source>%1 deleted from the destination list</source>
        <translation>%1 gewist uit de doellijst</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>De naam van het bronbestand moet anders zijn dan die van het doelbestand.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>De naam van het doelbestand moet anders zijn dan die van het bronbestand.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Woordenlijsteditor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Betekenis</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2</source>
        <translation>&quot;%1&quot; staat niet meer in %2</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 gewist</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importeren...</translation>
    </message>
    <message>
        <source>Ex&amp;port...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>Words imported into %1</source>
        <translation>Woorden geïmporteerd in %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>CSV-bestanden (*.csv)|*.csv|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Word List</source>
        <translation>Woordenlijst exporteren</translation>
    </message>
    <message>
        <source>Word list exported to %1</source>
        <translation>Woordenlijst geëxporteerd naar %1</translation>
    </message>
    <message>
        <source>Words left out of %2, as they hold characters that a text cannot carry back into a list: %1.</source>
        <translation>Woorden die uit %2 zijn weggelaten omdat ze tekens bevatten die niet via een tekst terug in een lijst kunnen komen: %1.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Galg</translation>
    </message>
    <message>
        <source>Snowman</source>
        <translation>Sneeuwpop</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Bloem</translation>
    </message>
</context>
<context>
    <name>GameRound</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Er staat geen hint voor dit woord in de woordenlijst.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Starting</source>
        <translation>Bezig met starten</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>New game, 1 letter</source>
        <translation>Nieuw spel, 1 letter</translation>
    </message>
    <message>
        <source>New game, %1 letters</source>
        <translation>Nieuw spel, %1 letters</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Je woordenlijst bevat minder dan 2 woorden. Kies een woordenlijst met minstens 2 woorden om te kunnen spelen.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>space</source>
        <translation>spatie</translation>
    </message>
    <message>
        <source>%1, already guessed</source>
        <translation>%1, al geraden</translation>
    </message>
    <message>
        <source>%1, in the word. %2, %3</source>
        <translation>%1, zit in het woord. %2, %3</translation>
    </message>
    <message>
        <source>%1, not in the word. %2</source>
        <translation>%1, zit niet in het woord. %2</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Toon hint</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Nieuwe woordenlijst maken</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>Woordenlijst &amp;kiezen</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Spel &amp;opnieuw beginnen</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Hints</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>Hints &amp;inschakelen</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Wanneer tonen</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>&amp;Toetsenbord inschakelen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>Woordenlijst &amp;bewerken</translation>
    </message>
    <message>
        <source>&amp;Transfer Words</source>
        <translation>Woorden &amp;overzetten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>How To &amp;Play</source>
        <translation>&amp;Zo speel je</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Helponderwerpen</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Technische ondersteuning</translation>
    </message>
    <message>
        <source>&amp;About Lumo Hangman</source>
        <translation>&amp;Over Lumo Hangman</translation>
    </message>
    <message>
        <source>1 guess left</source>
        <translation>nog 1 poging over</translation>
    </message>
    <message>
        <source>%1 guesses left</source>
        <translation>nog %1 pogingen over</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Bij hoeveel resterende pogingen moet de hint verschijnen? (0 schakelt de hints uit, bij 10 zijn ze altijd te zien)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Accented Letters by Plain Key</source>
        <translation>&amp;Letters met accent via gewone toets</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Tekening</translation>
    </message>
    <message>
        <source>&amp;Gallows</source>
        <translation>&amp;Galg</translation>
    </message>
    <message>
        <source>&amp;Snowman</source>
        <translation>&amp;Sneeuwpop</translation>
    </message>
    <message>
        <source>&amp;Flower</source>
        <translation>&amp;Bloem</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>Spe&amp;lers</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Speler</translation>
    </message>
    <message>
        <source>&amp;Add Player...</source>
        <translation>Speler &amp;toevoegen...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>St&amp;atistieken...</translation>
    </message>
    <message>
        <source>&amp;Export Records...</source>
        <translation>Uitslagen &amp;exporteren...</translation>
    </message>
    <message>
        <source>P&amp;ractise Missed Words</source>
        <translation>&amp;Gemiste woorden oefenen</translation>
    </message>
    <message>
        <source>&amp;Two Players...</source>
        <translation>&amp;Twee spelers...</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>Print &amp;Word List...</source>
        <translation>&amp;Woordenlijst afdrukken...</translation>
    </message>
    <message>
        <source>Print Wor&amp;ksheet...</source>
        <translation>Wer&amp;kblad afdrukken...</translation>
    </message>
    <message>
        <source>Print &amp;Answer Key...</source>
        <translation>&amp;Antwoordmodel afdrukken...</translation>
    </message>
    <message>
        <source>Save Word List as &amp;PDF...</source>
        <translation>Woordenlijst als &amp;PDF opslaan...</translation>
    </message>
    <message>
        <source>Save Worksheet as P&amp;DF...</source>
        <translation>Werkblad als P&amp;DF opslaan...</translation>
    </message>
    <message>
        <source>Save Answer Key as PD&amp;F...</source>
        <translation>Antwoordmodel als PD&amp;F opslaan...</translation>
    </message>
</context>
<context>
    <name>Hangman1</name>
    <message>
        <source>%1 holds %2 records, more than the %3 a word list may hold; it was not compacted</source>
        <translation>%1 bevat %2 records, meer dan de %3 die een woordenlijst mag bevatten; de lijst is niet gecomprimeerd</translation>
    </message>
    <message>
        <source>: %1 is compacted, but not yet flushed to disk</source>
        <translation>: %1 is gecomprimeerd, maar nog niet naar schijf weggeschreven</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FOUT</translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>Module: </translation>
    </message>
    <message>
        <source>Error Number: </source>
        <translation>Foutnummer: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Beschrijving: </translation>
    </message>
    <message>
        <source>%1 may only be read: you can play it, but words cannot be added to it, changed or deleted.</source>
        <translation>%1 is alleen-lezen: je kunt ermee spelen, maar woorden toevoegen, wijzigen of wissen kan niet.</translation>
    </message>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Gegevensbestanden (*.DAT)|*.DAT|Alle bestanden (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Lumo Hangman Help</source>
        <translation>Help bij Lumo Hangman</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>In&amp;houd</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Type the first few letters of the word you&apos;re looking for:</source>
        <translation>Typ de eerste &amp;letters van het woord dat je zoekt:</translation>
    </message>
    <message>
        <source>Click the index entry you want, and then click Display.</source>
        <translation>Klik op het trefwoord dat je wilt en klik dan op Weergeven.</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Weergeven</translation>
    </message>
    <message>
        <source>Index entries</source>
        <translation>Trefwoorden</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be found. It is installed in the same folder as Lumo Hangman.</source>
        <translation>Het helpbestand &quot;%1&quot; is niet gevonden. Het wordt geïnstalleerd in dezelfde map als Lumo Hangman.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is larger than %2 KB: it is not a help file of Lumo Hangman, and is not read.</source>
        <translation>Het helpbestand &quot;%1&quot; is groter dan %2 KB: het is geen helpbestand van Lumo Hangman en wordt niet gelezen.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <translation>Het helpbestand &quot;%1&quot; kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>This help file has no topic %1. Try the &lt;a href=&quot;topic:contents&quot;&gt;contents&lt;/a&gt;.</source>
        <translation>Dit helpbestand heeft geen onderwerp %1. Probeer de &lt;a href=&quot;topic:contents&quot;&gt;inhoud&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Topics Found&lt;/h2&gt;
&lt;p&gt;Topics about &quot;%1&quot;:&lt;/p&gt;
&lt;ul&gt;
</source>
        <translation>&lt;h2&gt;Gevonden onderwerpen&lt;/h2&gt;
&lt;p&gt;Onderwerpen over &quot;%1&quot;:&lt;/p&gt;
&lt;ul&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Lumo Hangman Help&lt;/h2&gt;
&lt;p&gt;%1&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Help bij Lumo Hangman&lt;/h2&gt;
&lt;p&gt;%1&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>ImportEntryModel</name>
    <message>
        <source>Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Added, cut to %1 letters</source>
        <translation>Toegevoegd, ingekort tot %1 letters</translation>
    </message>
    <message>
        <source>Added, definition cut to %1 characters</source>
        <translation>Toegevoegd, betekenis ingekort tot %1 tekens</translation>
    </message>
    <message>
        <source>Skipped: longer than %1 letters</source>
        <translation>Overgeslagen: langer dan %1 letters</translation>
    </message>
    <message>
        <source>Skipped: definition longer than %1 characters</source>
        <translation>Overgeslagen: betekenis langer dan %1 tekens</translation>
    </message>
    <message>
        <source>Skipped: already in the list</source>
        <translation>Overgeslagen: staat al in de lijst</translation>
    </message>
    <message>
        <source>Skipped: the same word as line %1</source>
        <translation>Overgeslagen: hetzelfde woord als regel %1</translation>
    </message>
    <message>
        <source>Skipped: holds a character a list cannot store: %1</source>
        <translation>Overgeslagen: bevat een teken dat een lijst niet kan opslaan: %1</translation>
    </message>
    <message>
        <source>Skipped: the list is full (%1 words)</source>
        <translation>Overgeslagen: de lijst is vol (%1 woorden)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Overgeslagen: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Betekenis</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Wat er gebeurt</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>The word list ends in part of a record. Close the editor, which compacts the list, and import again</source>
        <translation>De woordenlijst eindigt met een onvolledig record. Sluit de editor, die de lijst comprimeert, en importeer opnieuw</translation>
    </message>
    <message>
        <source>Import Words</source>
        <translation>Woorden importeren</translation>
    </message>
    <message>
        <source>Words from:</source>
        <translation>Woorden uit:</translation>
    </message>
    <message>
        <source>(choose a file or the clipboard)</source>
        <translation>(kies een bestand of het klembord)</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;Bestand...</translation>
    </message>
    <message>
        <source>C&amp;lipboard</source>
        <translation>&amp;Klembord</translation>
    </message>
    <message>
        <source>&amp;Cut words longer than %1 letters and definitions longer than %2 characters to fit</source>
        <translation>&amp;Woorden langer dan %1 letters en betekenissen langer dan %2 tekens inkorten tot ze passen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Words from a text, TSV or CSV file</source>
        <translation>Woorden uit een tekst-, TSV- of CSV-bestand</translation>
    </message>
    <message>
        <source>Words from the text on the clipboard</source>
        <translation>Woorden uit de tekst op het klembord</translation>
    </message>
    <message>
        <source>Entries to import</source>
        <translation>Te importeren items</translation>
    </message>
    <message>
        <source>Each line of the text with its word, definition and what the import does with it</source>
        <translation>Elke regel van de tekst met het woord, de betekenis en wat het importeren ermee doet</translation>
    </message>
    <message>
        <source>Word Texts (*.txt;*.tsv;*.csv)|*.txt;*.tsv;*.csv|All Files (*.*)|*.*</source>
        <translation>Tekstbestanden met woorden (*.txt;*.tsv;*.csv)|*.txt;*.tsv;*.csv|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Import Words From</source>
        <translation>Woorden importeren uit</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Er staat geen tekst op het klembord.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>het klembord</translation>
    </message>
    <message>
        <source>The words cannot be read from %1: %2</source>
        <translation>De woorden kunnen niet worden gelezen uit %1: %2</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than Import reads at once: import it in parts, or with lumo-wordlist.</source>
        <translation>%1 is groter dan %2 MB, meer dan Importeren in één keer leest: importeer het in delen, of met lumo-wordlist.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Items: %1</translation>
    </message>
    <message>
        <source>To add: %1</source>
        <translation>Toe te voegen: %1</translation>
    </message>
    <message>
        <source>Cut to fit: %1</source>
        <translation>Ingekort: %1</translation>
    </message>
    <message>
        <source>Already in the list: %1</source>
        <translation>Al in de lijst: %1</translation>
    </message>
    <message>
        <source>Repeated in the text: %1</source>
        <translation>Dubbel in de tekst: %1</translation>
    </message>
    <message>
        <source>Too long: %1</source>
        <translation>Te lang: %1</translation>
    </message>
    <message>
        <source>With characters a list cannot store: %1</source>
        <translation>Met tekens die een lijst niet kan opslaan: %1</translation>
    </message>
    <message>
        <source>No room in the list: %1</source>
        <translation>Geen plaats in de lijst: %1</translation>
    </message>
    <message>
        <source>Other lines refused: %1</source>
        <translation>Andere regels geweigerd: %1</translation>
    </message>
</context>
<context>
    <name>LetterKey</name>
    <message>
        <source>in the word</source>
        <translation>zit in het woord</translation>
    </message>
    <message>
        <source>not in the word</source>
        <translation>zit niet in het woord</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>%1 is being changed by another program; try again in a moment</source>
        <translation>%1 wordt door een ander programma gewijzigd; probeer het zo meteen opnieuw</translation>
    </message>
</context>
<context>
    <name>PlayerCommands</name>
    <message>
        <source>Name of the new player:</source>
        <translation>Naam van de nieuwe speler:</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>CSV-bestanden (*.csv)|*.csv|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Records</source>
        <translation>Uitslagen exporteren</translation>
    </message>
    <message>
        <source>%1 has no missed words to practise.</source>
        <translation>%1 heeft geen gemiste woorden om te oefenen.</translation>
    </message>
    <message>
        <source>%1 has one missed word to practise, and a game needs two words. Play on and try again later.</source>
        <translation>%1 heeft één gemist woord om te oefenen, en een spel heeft twee woorden nodig. Speel verder en probeer het later nog eens.</translation>
    </message>
    <message>
        <source>The records file %1 could not be written. Games not kept: %2.</source>
        <translation>Het uitslagenbestand %1 kon niet worden geschreven. Niet bewaarde spellen: %2.</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot be empty.</source>
        <translation>De naam van een speler mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>A player&apos;s name can have at most %1 characters.</source>
        <translation>De naam van een speler mag hoogstens %1 tekens hebben.</translation>
    </message>
    <message>
        <source>There is already a player called %1.</source>
        <translation>Er is al een speler die %1 heet.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Save Word List as PDF</source>
        <translation>Woordenlijst als PDF opslaan</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Werkblad als PDF opslaan</translation>
    </message>
    <message>
        <source>Save Answer Key as PDF</source>
        <translation>Antwoordmodel als PDF opslaan</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation>PDF-bestanden (*.pdf)|*.pdf|Alle bestanden (*.*)|*.*</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
</context>
<context>
    <name>RecentGamesChart</name>
    <message>
        <source>Chart of the last games</source>
        <translation>Grafiek van de laatste spellen</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>Nog geen spellen gespeeld.</translation>
    </message>
    <message>
        <source>won, misses: %1</source>
        <translation>gewonnen, fouten: %1</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>The last games, oldest first: %1 in all, %2 won, %3 lost.</source>
        <translation>De laatste spellen, oudste eerst: %1 in totaal, %2 gewonnen, %3 verloren.</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>The records file %1 could not be read (%2). It has been kept as %3, and a new records file has been started.</source>
        <translation>Het uitslagenbestand %1 kon niet worden gelezen (%2). Het is bewaard als %3, en er is een nieuw uitslagenbestand begonnen.</translation>
    </message>
</context>
<context>
    <name>RecordsCsv</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Betekenis</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hints</translation>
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
        <translation>het is te groot voor een uitslagenbestand</translation>
    </message>
    <message>
        <source>it is not a records file</source>
        <translation>het is geen uitslagenbestand</translation>
    </message>
    <message>
        <source>it is of a version this program does not know</source>
        <translation>het heeft een versie die dit programma niet kent</translation>
    </message>
    <message>
        <source>its players or games are missing</source>
        <translation>de spelers of de spellen ontbreken</translation>
    </message>
    <message>
        <source>a player&apos;s name is damaged</source>
        <translation>de naam van een speler is beschadigd</translation>
    </message>
    <message>
        <source>a game&apos;s entry is damaged</source>
        <translation>de gegevens van een spel zijn beschadigd</translation>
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
        <translation>WOORD:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>BETEKENIS:</translation>
    </message>
    <message>
        <source>The word was %1.</source>
        <translation>Het woord was %1.</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Bad file name or number</source>
        <translation>Ongeldige bestandsnaam of ongeldig bestandsnummer</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Bad file mode</source>
        <translation>Ongeldige bestandsmodus</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Bestand is al geopend</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>In-/uitvoerfout op apparaat</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>Bad record length</source>
        <translation>Ongeldige recordlengte</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Invoer voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>Bad record number</source>
        <translation>Ongeldig recordnummer</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Te veel bestanden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Can&apos;t rename with different drive</source>
        <translation>Kan niet hernoemen naar een ander station</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fout bij toegang tot pad/bestand</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pad niet gevonden</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Er is op Annuleren geklikt.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Door toepassing of object gedefinieerde fout</translation>
    </message>
</context>
<context>
    <name>SimpleCombo</name>
    <message>
        <source>No match</source>
        <translation>Geen overeenkomst</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>SORRY !</source>
        <translation>HELAAS!</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Je hebt verloren</translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Speler:</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>&amp;Word list:</source>
        <translation>&amp;Woordenlijst:</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Gespeelde spellen:</translation>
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
        <translation>Huidige winstreeks:</translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation>Langste winstreeks:</translation>
    </message>
    <message>
        <source>Average misses:</source>
        <translation>Gemiddeld aantal fouten:</translation>
    </message>
    <message>
        <source>Games with a hint:</source>
        <translation>Spellen met een hint:</translation>
    </message>
    <message>
        <source>Words missed</source>
        <translation>Gemiste woorden</translation>
    </message>
    <message>
        <source>Words &amp;missed:</source>
        <translation>&amp;Gemiste woorden:</translation>
    </message>
    <message>
        <source>&amp;Last games:</source>
        <translation>&amp;Laatste spellen:</translation>
    </message>
    <message>
        <source>Green: won, red: lost; the taller the bar, the more misses.</source>
        <translation>Groen: gewonnen, rood: verloren; hoe hoger de staaf, hoe meer fouten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Alle lijsten</translation>
    </message>
    <message>
        <source>%1 on %2: %3 played, %4 won, %5 lost.</source>
        <translation>%1, %2: %3 gespeeld, %4 gewonnen, %5 verloren.</translation>
    </message>
    <message>
        <source>Current winning streak: %1, best: %2. Average misses: %3. Games with a hint: %4.</source>
        <translation>Huidige winstreeks: %1, langste: %2. Gemiddeld aantal fouten: %3. Spellen met een hint: %4.</translation>
    </message>
</context>
<context>
    <name>TwoPlayerCommands</name>
    <message>
        <source>Add &quot;%1&quot; to the word list %2?</source>
        <translation>&quot;%1&quot; toevoegen aan de woordenlijst %2?</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; and its hint to the word list %2?</source>
        <translation>&quot;%1&quot; en de hint toevoegen aan de woordenlijst %2?</translation>
    </message>
</context>
<context>
    <name>TwoPlayerWord</name>
    <message>
        <source>Two Players</source>
        <translation>Twee spelers</translation>
    </message>
    <message>
        <source>&amp;Word to guess:</source>
        <translation>&amp;Te raden woord:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Woord tonen</translation>
    </message>
    <message>
        <source>&amp;Hint (may be left empty):</source>
        <translation>&amp;Hint (mag leeg blijven):</translation>
    </message>
    <message>
        <source>The other player looks away while you type. The word is not shown or spoken.</source>
        <translation>De andere speler kijkt weg terwijl je typt. Het woord wordt niet getoond of voorgelezen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Word to guess</source>
        <translation>Te raden woord</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Type a word for the other player to guess.</source>
        <translation>Typ een woord dat de andere speler moet raden.</translation>
    </message>
    <message>
        <source>The word has a character that a word list cannot store.</source>
        <translation>Het woord bevat een teken dat een woordenlijst niet kan opslaan.</translation>
    </message>
    <message>
        <source>The word is too long: a word may have at most 11 characters.</source>
        <translation>Het woord is te lang: een woord mag hoogstens 11 tekens hebben.</translation>
    </message>
    <message>
        <source>The word must have at least one letter to guess.</source>
        <translation>Het woord moet minstens één letter hebben om te raden.</translation>
    </message>
    <message>
        <source>The hint has a character that a word list cannot store.</source>
        <translation>De hint bevat een teken dat een woordenlijst niet kan opslaan.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Welcome to Lumo Hangman</source>
        <translation>Welkom bij Lumo Hangman</translation>
    </message>
    <message>
        <source>Welcome to Lumo Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Welkom bij Lumo Hangman. Je moet eerst een woordenlijst openen. Kies hieronder een optie.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Voorbeeldlijst WORDS.DAT openen</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Woordenlijst kiezen</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Nieuwe lijst maken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome - </source>
        <translation>Welkom - </translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>The word list is full: the game reads no more than %1 words, so the word was not added</source>
        <translation>De woordenlijst is vol: het spel leest niet meer dan %1 woorden, dus het woord is niet toegevoegd</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>No word</source>
        <translation>Geen woord</translation>
    </message>
    <message>
        <source>space</source>
        <translation>spatie</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>letter</source>
        <translation>letter</translation>
    </message>
    <message>
        <source>letters</source>
        <translation>letters</translation>
    </message>
</context>
<context>
    <name>WordSheet</name>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Werkblad</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Antwoordmodel</translation>
    </message>
</context>
</TS>
