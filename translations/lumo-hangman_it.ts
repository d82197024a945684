<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1.%2.%3 for %4 %5-bit</source>
        <translation>Versione %1.%2.%3 per %4 a %5 bit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Lumo Hangman</source>
        <translation>Informazioni su Lumo Hangman</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Parola non trovata</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Aggiungi all&apos;origine</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Aggiungi alla destinazione</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Definizione:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definizione</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>COMPLIMENTI!</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Hai vinto</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Create a New Word List</source>
        <translation>Crea una nuova lista di parole</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Crea inserendo parole</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Crea trasferendo parole da un&apos;altra lista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Inserisci un nome per il nuovo file</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Devi inserire il nome del nuovo file.</translation>
    </message>
    <message>
        <source> already exists. Opening existing file.</source>
        <translation> esiste già. Verrà aperto il file esistente.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Word Transfer</source>
        <translation>Trasferimento parole</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Apri lista di &amp;origine</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Apri lista di &amp;destinazione</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Lista di origine:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Lista di destinazione:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Search source</source>
        <translation>Cerca nella lista di origine</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Devi scegliere una lista di destinazione.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Devi scegliere una lista di origine.</translation>
    </message>
    <message>
        <source>%1 copied to the destination list</source>
        <translation>Parola %1 copiata nella lista di destinazione</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2</source>
        <translation>&quot;%1&quot; non è più in %2</translation>
    </message>
    <message>
        <source>%1 deleted from the destination list</source>
        <translation>Parola %1 eliminata dalla lista di destinazione</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Il nome del file di origine deve essere diverso da quello del file di destinazione.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Il nome del file di destinazione deve essere diverso da quello del file di origine.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Editor delle liste di parole</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definizione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista di parole</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2</source>
        <translation>&quot;%1&quot; non è più in %2</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>Parola %1 eliminata</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>Ex&amp;port...</source>
        <translation>Es&amp;porta...</translation>
    </message>
    <message>
        <source>Words imported into %1</source>
        <translation>Parole importate in %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>File CSV (*.csv)|*.csv|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Word List</source>
        <translation>Esporta lista di parole</translation>
    </message>
    <message>
        <source>Word list exported to %1</source>
        <translation>Lista di parole esportata in %1</translation>
    </message>
    <message>
        <source>Words left out of %2, as they hold characters that a text cannot carry back into a list: %1.</source>
        <translation>Parole escluse da %2: %1, perché contengono caratteri che un testo non può riportare in una lista.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Forca</translation>
    </message>
    <message>
        <source>Snowman</source>
        <translation>Pupazzo di neve</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Fiore</translation>
    </message>
</context>
<context>
    <name>GameRound</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Nessun suggerimento per questa parola nella lista.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Starting</source>
        <translation>Avvio in corso</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>New game, 1 letter</source>
        <translation>Nuova partita, 1 lettera</translation>
    </message>
    <message>
        <source>New game, %1 letters</source>
        <translation>Nuova partita, %1 lettere</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>La tua lista ha meno di 2 parole. Per giocare devi scegliere una lista con almeno 2 parole.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>space</source>
        <translation>spazio</translation>
    </message>
    <message>
        <source>%1, already guessed</source>
        <translation>%1, già provata</translation>
    </message>
    <message>
        <source>%1, in the word. %2, %3</source>
        <translation>%1, è nella parola. %2, %3</translation>
    </message>
    <message>
        <source>%1, not in the word. %2</source>
        <translation>%1, non è nella parola. %2</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Suggerisci</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Crea nuova lista di parole</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Scegli lista di parole</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Ricomincia partita</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>S&amp;uggerimenti</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Attiva suggerimenti</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Quando mostrarli</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Attiva &amp;tastiera</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Modifica lista di parole</translation>
    </message>
    <message>
        <source>&amp;Transfer Words</source>
        <translation>&amp;Trasferisci parole</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>How To &amp;Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Supporto tecnico</translation>
    </message>
    <message>
        <source>&amp;About Lumo Hangman</source>
        <translation>&amp;Informazioni su Lumo Hangman</translation>
    </message>
    <message>
        <source>1 guess left</source>
        <translation>1 tentativo rimasto</translation>
    </message>
    <message>
        <source>%1 guesses left</source>
        <translation>%1 tentativi rimasti</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Con quanti tentativi rimasti si attivano i suggerimenti? (0 li disattiva, con 10 sono sempre attivi)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Accented Letters by Plain Key</source>
        <translation>&amp;Lettere accentate con il tasto senza accento</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Disegno</translation>
    </message>
    <message>
        <source>&amp;Gallows</source>
        <translation>&amp;Forca</translation>
    </message>
    <message>
        <source>&amp;Snowman</source>
        <translation>&amp;Pupazzo di neve</translation>
    </message>
    <message>
        <source>&amp;Flower</source>
        <translation>F&amp;iore</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>G&amp;iocatori</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Giocatore</translation>
    </message>
    <message>
        <source>&amp;Add Player...</source>
        <translation>&amp;Aggiungi giocatore...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiche...</translation>
    </message>
    <message>
        <source>&amp;Export Records...</source>
        <translation>&amp;Esporta registro partite...</translation>
    </message>
    <message>
        <source>P&amp;ractise Missed Words</source>
        <translation>&amp;Ripassa le parole non indovinate</translation>
    </message>
    <message>
        <source>&amp;Two Players...</source>
        <translation>&amp;Due giocatori...</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Print &amp;Word List...</source>
        <translation>Stampa &amp;lista di parole...</translation>
    </message>
    <message>
        <source>Print Wor&amp;ksheet...</source>
        <translation>Stampa &amp;scheda di esercizi...</translation>
    </message>
    <message>
        <source>Print &amp;Answer Key...</source>
        <translation>Stampa s&amp;oluzioni...</translation>
    </message>
    <message>
        <source>Save Word List as &amp;PDF...</source>
        <translation>Salva lista di parole in &amp;PDF...</translation>
    </message>
    <message>
        <source>Save Worksheet as P&amp;DF...</source>
        <translation>Salva scheda di esercizi in P&amp;DF...</translation>
    </message>
    <message>
        <source>Save Answer Key as PD&amp;F...</source>
        <translation>Salva soluzioni in PD&amp;F...</translation>
    </message>
</context>
<context>
    <name>Hangman1</name>
    <message>
        <source>%1 holds %2 records, more than the %3 a word list may hold; it was not compacted</source>
        <translation>%1 contiene %2 record, più dei %3 che una lista di parole può contenere; non è stato compattato</translation>
    </message>
    <message>
        <source>: %1 is compacted, but not yet flushed to disk</source>
        <translation>: %1 è stato compattato, ma non è ancora stato scritto su disco</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>Modulo: </translation>
    </message>
    <message>
        <source>Error Number: </source>
        <translation>Numero errore: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Descrizione: </translation>
    </message>
    <message>
        <source>%1 may only be read: you can play it, but words cannot be added to it, changed or deleted.</source>
        <translation>%1 è di sola lettura: puoi giocarci, ma non puoi aggiungere, modificare o eliminare parole.</translation>
    </message>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>File di dati (*.DAT)|*.DAT|Tutti i file (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Lumo Hangman Help</source>
        <translation>Guida di Lumo Hangman</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>I&amp;ndietro</translation>
    </message>
    <message>
        <source>&amp;Type the first few letters of the word you&apos;re looking for:</source>
        <translation>&amp;Digita le prime lettere della parola che cerchi:</translation>
    </message>
    <message>
        <source>Click the index entry you want, and then click Display.</source>
        <translation>Fai clic sulla voce dell&apos;indice che ti interessa, poi su Visualizza.</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Index entries</source>
        <translation>Voci dell&apos;indice</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be found. It is installed in the same folder as Lumo Hangman.</source>
        <translation>Impossibile trovare il file della guida &quot;%1&quot;. Viene installato nella stessa cartella di Lumo Hangman.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is larger than %2 KB: it is not a help file of Lumo Hangman, and is not read.</source>
        <translation>Il file della guida &quot;%1&quot; è più grande di %2 KB: non è un file della guida di Lumo Hangman e non viene letto.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <translation>Impossibile leggere il file della guida &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This help file has no topic %1. Try the &lt;a href=&quot;topic:contents&quot;&gt;contents&lt;/a&gt;.</source>
        <translation>Questo file della guida non contiene l&apos;argomento %1. Torna al &lt;a href=&quot;topic:contents&quot;&gt;sommario&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Topics Found&lt;/h2&gt;
&lt;p&gt;Topics about &quot;%1&quot;:&lt;/p&gt;
&lt;ul&gt;
</source>
        <translation>&lt;h2&gt;Argomenti trovati&lt;/h2&gt;
&lt;p&gt;Argomenti su &quot;%1&quot;:&lt;/p&gt;
&lt;ul&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Lumo Hangman Help&lt;/h2&gt;
&lt;p&gt;%1&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Guida di Lumo Hangman&lt;/h2&gt;
&lt;p&gt;%1&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>ImportEntryModel</name>
    <message>
        <source>Added</source>
        <translation>Aggiunta</translation>
    </message>
    <message>
        <source>Added, cut to %1 letters</source>
        <translation>Aggiunta, accorciata a %1 lettere</translation>
    </message>
    <message>
        <source>Added, definition cut to %1 characters</source>
        <translation>Aggiunta, definizione accorciata a %1 caratteri</translation>
    </message>
    <message>
        <source>Skipped: longer than %1 letters</source>
        <translation>Saltata: più lunga di %1 lettere</translation>
    </message>
    <message>
        <source>Skipped: definition longer than %1 characters</source>
        <translation>Saltata: definizione più lunga di %1 caratteri</translation>
    </message>
    <message>
        <source>Skipped: already in the list</source>
        <translation>Saltata: già nella lista</translation>
    </message>
    <message>
        <source>Skipped: the same word as line %1</source>
        <translation>Saltata: stessa parola della riga %1</translation>
    </message>
    <message>
        <source>Skipped: holds a character a list cannot store: %1</source>
        <translation>Saltata: contiene un carattere che una lista non può memorizzare: %1</translation>
    </message>
    <message>
        <source>Skipped: the list is full (%1 words)</source>
        <translation>Saltata: la lista è piena (%1 parole)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Saltata: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definizione</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Che cosa succede</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>The word list ends in part of a record. Close the editor, which compacts the list, and import again</source>
        <translation>La lista di parole finisce con un record incompleto. Chiudi l&apos;editor, che compatta la lista, e importa di nuovo</translation>
    </message>
    <message>
        <source>Import Words</source>
        <translation>Importa parole</translation>
    </message>
    <message>
        <source>Words from:</source>
        <translation>Parole da:</translation>
    </message>
    <message>
        <source>(choose a file or the clipboard)</source>
        <translation>(scegli un file o gli appunti)</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;File...</translation>
    </message>
    <message>
        <source>C&amp;lipboard</source>
        <translation>&amp;Appunti</translation>
    </message>
    <message>
        <source>&amp;Cut words longer than %1 letters and definitions longer than %2 characters to fit</source>
        <translation>A&amp;ccorcia le parole più lunghe di %1 lettere e le definizioni più lunghe di %2 caratteri</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Words from a text, TSV or CSV file</source>
        <translation>Parole da un file di testo, TSV o CSV</translation>
    </message>
    <message>
        <source>Words from the text on the clipboard</source>
        <translation>Parole dal testo negli appunti</translation>
    </message>
    <message>
        <source>Entries to import</source>
        <translation>Voci da importare</translation>
    </message>
    <message>
        <source>Each line of the text with its word, definition and what the import does with it</source>
        <translation>Ogni riga del testo con la sua parola, la definizione e che cosa ne fa l&apos;importazione</translation>
    </message>
    <message>
        <source>Word Texts (*.txt;*.tsv;*.csv)|*.txt;*.tsv;*.csv|All Files (*.*)|*.*</source>
        <translation>Testi di parole (*.txt;*.tsv;*.csv)|*.txt;*.tsv;*.csv|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Import Words From</source>
        <translation>Importa parole da</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Gli appunti non contengono testo.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>gli appunti</translation>
    </message>
    <message>
        <source>The words cannot be read from %1: %2</source>
        <translation>Impossibile leggere le parole da %1: %2</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than Import reads at once: import it in parts, or with lumo-wordlist.</source>
        <translation>%1 è più grande di %2 MB, più di quanto Importa legga in una volta: importalo in più parti, oppure con lumo-wordlist.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Voci: %1</translation>
    </message>
    <message>
        <source>To add: %1</source>
        <translation>Da aggiungere: %1</translation>
    </message>
    <message>
        <source>Cut to fit: %1</source>
        <translation>Da accorciare: %1</translation>
    </message>
    <message>
        <source>Already in the list: %1</source>
        <translation>Già nella lista: %1</translation>
    </message>
    <message>
        <source>Repeated in the text: %1</source>
        <translation>Ripetute nel testo: %1</translation>
    </message>
    <message>
        <source>Too long: %1</source>
        <translation>Troppo lunghe: %1</translation>
    </message>
    <message>
        <source>With characters a list cannot store: %1</source>
        <translation>Con caratteri che una lista non può memorizzare: %1</translation>
    </message>
    <message>
        <source>No room in the list: %1</source>
        <translation>Non entrano nella lista: %1</translation>
    </message>
    <message>
        <source>Other lines refused: %1</source>
        <translation>Altre righe rifiutate: %1</translation>
    </message>
</context>
<context>
    <name>LetterKey</name>
    <message>
        <source>in the word</source>
        <translation>è nella parola</translation>
    </message>
    <message>
        <source>not in the word</source>
        <translation>non è nella parola</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>%1 is being changed by another program; try again in a moment</source>
        <translation>%1 è in fase di modifica da parte di un altro programma; riprova tra un momento</translation>
    </message>
</context>
<context>
    <name>PlayerCommands</name>
    <message>
        <source>Name of the new player:</source>
        <translation>Nome del nuovo giocatore:</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>File CSV (*.csv)|*.csv|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Records</source>
        <translation>Esporta registro partite</translation>
    </message>
    <message>
        <source>%1 has no missed words to practise.</source>
        <translation>%1 non ha parole non indovinate da ripassare.</translation>
    </message>
    <message>
        <source>%1 has one missed word to practise, and a game needs two words. Play on and try again later.</source>
        <translation>%1 ha una sola parola non indovinata da ripassare, e per una partita ne servono due. Continua a giocare e riprova più tardi.</translation>
    </message>
    <message>
        <source>The records file %1 could not be written. Games not kept: %2.</source>
        <translation>Impossibile scrivere il registro delle partite %1. Partite non salvate: %2.</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot be empty.</source>
        <translation>Il nome di un giocatore non può essere vuoto.</translation>
    </message>
    <message>
        <source>A player&apos;s name can have at most %1 characters.</source>
        <translation>Il nome di un giocatore può avere al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>There is already a player called %1.</source>
        <translation>Esiste già un giocatore di nome %1.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Save Word List as PDF</source>
        <translation>Salva lista di parole in PDF</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Salva scheda di esercizi in PDF</translation>
    </message>
    <message>
        <source>Save Answer Key as PDF</source>
        <translation>Salva soluzioni in PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation>File PDF (*.pdf)|*.pdf|Tutti i file (*.*)|*.*</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>RecentGamesChart</name>
    <message>
        <source>Chart of the last games</source>
        <translation>Grafico delle ultime partite</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>Nessuna partita giocata finora.</translation>
    </message>
    <message>
        <source>won, misses: %1</source>
        <translation>vinta, errori: %1</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>persa</translation>
    </message>
    <message>
        <source>The last games, oldest first: %1 in all, %2 won, %3 lost.</source>
        <translation>Le ultime partite, dalla più vecchia: %1 in tutto, %2 vinte, %3 perse.</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>The records file %1 could not be read (%2). It has been kept as %3, and a new records file has been started.</source>
        <translation>Impossibile leggere il registro delle partite %1 (%2). È stato conservato come %3 e ne è stato iniziato uno nuovo.</translation>
    </message>
</context>
<context>
    <name>RecordsCsv</name>
    <message>
        <source>Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista di parole</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definizione</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>won</source>
        <translation>vinta</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>persa</translation>
    </message>
</context>
<context>
    <name>RecordsFormat</name>
    <message>
        <source>it is too large to be a records file</source>
        <translation>è troppo grande per essere un registro delle partite</translation>
    </message>
    <message>
        <source>it is not a records file</source>
        <translation>non è un registro delle partite</translation>
    </message>
    <message>
        <source>it is of a version this program does not know</source>
        <translation>è di una versione che questo programma non conosce</translation>
    </message>
    <message>
        <source>its players or games are missing</source>
        <translation>mancano i giocatori o le partite</translation>
    </message>
    <message>
        <source>a player&apos;s name is damaged</source>
        <translation>il nome di un giocatore è danneggiato</translation>
    </message>
    <message>
        <source>a game&apos;s entry is damaged</source>
        <translation>la voce di una partita è danneggiata</translation>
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
        <translation>PAROLA:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DEFINIZIONE:</translation>
    </message>
    <message>
        <source>The word was %1.</source>
        <translation>La parola era %1.</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Bad file name or number</source>
        <translation>Nome o numero di file non valido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Bad file mode</source>
        <translation>Modalità file non valida</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>File già aperto</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Errore di I/O della periferica</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>Bad record length</source>
        <translation>Lunghezza del record non valida</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Bad record number</source>
        <translation>Numero di record non valido</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Can&apos;t rename with different drive</source>
        <translation>Impossibile rinominare su un&apos;unità diversa</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Errore di accesso al percorso o al file</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>È stato scelto Annulla.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Errore definito dall&apos;applicazione o dall&apos;oggetto</translation>
    </message>
</context>
<context>
    <name>SimpleCombo</name>
    <message>
        <source>No match</source>
        <translation>Nessuna corrispondenza</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>SORRY !</source>
        <translation>PECCATO!</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Hai perso</translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Giocatore:</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista di parole</translation>
    </message>
    <message>
        <source>&amp;Word list:</source>
        <translation>&amp;Lista di parole:</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Partite giocate:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Vinte:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perse:</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>Serie vincente attuale:</translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation>Miglior serie vincente:</translation>
    </message>
    <message>
        <source>Average misses:</source>
        <translation>Media degli errori:</translation>
    </message>
    <message>
        <source>Games with a hint:</source>
        <translation>Partite con suggerimento:</translation>
    </message>
    <message>
        <source>Words missed</source>
        <translation>Parole non indovinate</translation>
    </message>
    <message>
        <source>Words &amp;missed:</source>
        <translation>Parole non &amp;indovinate:</translation>
    </message>
    <message>
        <source>&amp;Last games:</source>
        <translation>&amp;Ultime partite:</translation>
    </message>
    <message>
        <source>Green: won, red: lost; the taller the bar, the more misses.</source>
        <translation>Verde: vinta, rosso: persa; più è alta la barra, più sono gli errori.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Tutte le liste</translation>
    </message>
    <message>
        <source>%1 on %2: %3 played, %4 won, %5 lost.</source>
        <translation>%1, %2: %3 partite giocate, %4 vinte, %5 perse.</translation>
    </message>
    <message>
        <source>Current winning streak: %1, best: %2. Average misses: %3. Games with a hint: %4.</source>
        <translation>Serie vincente attuale: %1, la migliore: %2. Media degli errori: %3. Partite con suggerimento: %4.</translation>
    </message>
</context>
<context>
    <name>TwoPlayerCommands</name>
    <message>
        <source>Add &quot;%1&quot; to the word list %2?</source>
        <translation>Aggiungere &quot;%1&quot; alla lista di parole %2?</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; and its hint to the word list %2?</source>
        <translation>Aggiungere &quot;%1&quot; e il suo suggerimento alla lista di parole %2?</translation>
    </message>
</context>
<context>
    <name>TwoPlayerWord</name>
    <message>
        <source>Two Players</source>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>&amp;Word to guess:</source>
        <translation>&amp;Parola da indovinare:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Mostra la parola</translation>
    </message>
    <message>
        <source>&amp;Hint (may be left empty):</source>
        <translation>&amp;Suggerimento (facoltativo):</translation>
    </message>
    <message>
        <source>The other player looks away while you type. The word is not shown or spoken.</source>
        <translation>L&apos;altro giocatore guarda altrove mentre scrivi. La parola non viene mostrata né letta ad alta voce.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Word to guess</source>
        <translation>Parola da indovinare</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Type a word for the other player to guess.</source>
        <translation>Scrivi una parola che l&apos;altro giocatore dovrà indovinare.</translation>
    </message>
    <message>
        <source>The word has a character that a word list cannot store.</source>
        <translation>La parola contiene un carattere che una lista di parole non può memorizzare.</translation>
    </message>
    <message>
        <source>The word is too long: a word may have at most 11 characters.</source>
        <translation>La parola è troppo lunga: una parola può avere al massimo 11 caratteri.</translation>
    </message>
    <message>
        <source>The word must have at least one letter to guess.</source>
        <translation>La parola deve avere almeno una lettera da indovinare.</translation>
    </message>
    <message>
        <source>The hint has a character that a word list cannot store.</source>
        <translation>Il suggerimento contiene un carattere che una lista di parole non può memorizzare.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Welcome to Lumo Hangman</source>
        <translation>Benvenuti in Lumo Hangman</translation>
    </message>
    <message>
        <source>Welcome to Lumo Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Benvenuti in Lumo Hangman. Prima di iniziare, apri una lista di parole: scegli una delle opzioni qui sotto.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Apri la lista di esempio, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Scegli una lista da aprire</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Crea una nuova lista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome - </source>
        <translation>Benvenuti - </translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>The word list is full: the game reads no more than %1 words, so the word was not added</source>
        <translation>La lista di parole è piena: il gioco non legge più di %1 parole, quindi la parola non è stata aggiunta</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>No word</source>
        <translation>Nessuna parola</translation>
    </message>
    <message>
        <source>space</source>
        <translation>spazio</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>letter</source>
        <translation>lettera</translation>
    </message>
    <message>
        <source>letters</source>
        <translation>lettere</translation>
    </message>
</context>
<context>
    <name>WordSheet</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista di parole</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Scheda di esercizi</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Soluzioni</translation>
    </message>
</context>
</TS>
