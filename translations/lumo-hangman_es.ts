<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1.%2.%3 for %4 %5-bit</source>
        <translation>Versión %1.%2.%3 para %4 de %5 bits</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Lumo Hangman</source>
        <translation>Acerca de Lumo Hangman</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Palabra no encontrada</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Palabra:</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Añadir a la lista de origen</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Añadir a la lista de destino</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Definición:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>¡ENHORABUENA!</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Has ganado</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Create a New Word List</source>
        <translation>Crear nueva lista de palabras</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Crear escribiendo palabras</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Crear transfiriendo palabras desde otra lista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Escribe un nombre para el archivo nuevo</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Tienes que escribir un nombre para el archivo nuevo.</translation>
    </message>
    <message>
        <source> already exists. Opening existing file.</source>
        <translation> ya existe. Se abrirá el archivo existente.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Word Transfer</source>
        <translation>Transferencia de palabras</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Abrir lista de &amp;origen</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Abrir lista de &amp;destino</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Lista de origen:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Lista de destino:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Search source</source>
        <translation>Buscar en el origen</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Tienes que elegir una lista de destino.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Tienes que elegir una lista de origen.</translation>
    </message>
    <message>
        <source>%1 copied to the destination list</source>
        <translation>Se ha copiado %1 en la lista de destino</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2</source>
        <translation>«%1» ya no está en %2</translation>
    </message>
    <message>
        <source>%1 deleted from the destination list</source>
        <translation>Se ha borrado %1 de la lista de destino</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>El archivo de origen tiene que ser distinto del archivo de destino.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>El archivo de destino tiene que ser distinto del archivo de origen.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Editor de listas de palabras</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2</source>
        <translation>«%1» ya no está en %2</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>Se ha borrado %1</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex&amp;port...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words imported into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 words hold characters that a text cannot carry back into a list and were left out of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word list exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snowman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flower</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameRound</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>La lista no tiene ninguna pista para esta palabra.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Starting</source>
        <translation>Iniciando</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>New game, 1 letter</source>
        <translation>Nueva partida, una letra</translation>
    </message>
    <message>
        <source>New game, %1 letters</source>
        <translation>Nueva partida, %1 letras</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Tu lista de palabras tiene menos de 2 palabras. Para jugar, tienes que elegir una lista que tenga al menos 2 palabras.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>hueco</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>%1, already guessed</source>
        <translation>%1, ya la has probado</translation>
    </message>
    <message>
        <source>%1, in the word. %2, %3</source>
        <translation>%1, está en la palabra. %2. %3</translation>
    </message>
    <message>
        <source>%1, not in the word. %2</source>
        <translation>%1, no está en la palabra. %2</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Ver pista</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Crear nueva lista de palabras</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Elegir lista de palabras</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Reiniciar partida</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Pistas</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Activar pistas</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Cuándo se muestran</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Activar &amp;teclado</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Editar lista de palabras</translation>
    </message>
    <message>
        <source>&amp;Transfer Words</source>
        <translation>&amp;Transferir palabras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>How To &amp;Play</source>
        <translation>&amp;Cómo se juega</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Soporte técnico</translation>
    </message>
    <message>
        <source>&amp;About Lumo Hangman</source>
        <translation>&amp;Acerca de Lumo Hangman</translation>
    </message>
    <message>
        <source>1 guess left</source>
        <translation>Queda un intento</translation>
    </message>
    <message>
        <source>%1 guesses left</source>
        <translation>Quedan %1 intentos</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>¿Cuántos intentos tienen que quedar para que aparezca la pista? (0 desactiva las pistas; con 10 están siempre activadas)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Accented Letters by Plain Key</source>
        <translation>&amp;Letras acentuadas con la letra sin acento</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gallows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Snowman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Player...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Records...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ractise Missed Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Two Players...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;Word List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Wor&amp;ksheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;Answer Key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Word List as &amp;PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Worksheet as P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Answer Key as PD&amp;F...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hangman1</name>
    <message>
        <source>%1 holds %2 records, more than the %3 a word list may hold; it was not compacted</source>
        <translation>%1 tiene %2 registros, más de los %3 que admite una lista de palabras; no se ha compactado</translation>
    </message>
    <message>
        <source>: %1 is compacted, but not yet flushed to disk</source>
        <translation>: %1 se ha compactado, pero todavía no se ha guardado en el disco</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>Módulo: </translation>
    </message>
    <message>
        <source>Error Number: </source>
        <translation>Número de error: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Descripción: </translation>
    </message>
    <message>
        <source>%1 may only be read: you can play it, but words cannot be added to it, changed or deleted.</source>
        <translation>%1 es de solo lectura: puedes jugar con esta lista, pero no se pueden añadir, cambiar ni borrar sus palabras.</translation>
    </message>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Archivos de datos (*.DAT)|*.DAT|Todos los archivos (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Lumo Hangman Help</source>
        <translation>Ayuda de Lumo Hangman</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Type the first few letters of the word you&apos;re looking for:</source>
        <translation>&amp;Escribe las primeras letras de la palabra que buscas:</translation>
    </message>
    <message>
        <source>Click the index entry you want, and then click Display.</source>
        <translation>Haz clic en la entrada del índice que quieras y luego en Mostrar.</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Index entries</source>
        <translation>Entradas del índice</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be found. It is installed in the same folder as Lumo Hangman.</source>
        <translation>No se ha encontrado el archivo de ayuda «%1». Se instala en la misma carpeta que Lumo Hangman.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is larger than %2 KB: it is not a help file of Lumo Hangman, and is not read.</source>
        <translation>El archivo de ayuda «%1» ocupa más de %2 KB: no es un archivo de ayuda de Lumo Hangman y no se leerá.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <translation>No se ha podido leer el archivo de ayuda «%1».</translation>
    </message>
    <message>
        <source>This help file has no topic %1. Try the &lt;a href=&quot;topic:contents&quot;&gt;contents&lt;/a&gt;.</source>
        <translation>Este archivo de ayuda no tiene el tema %1. Prueba con el &lt;a href=&quot;topic:contents&quot;&gt;contenido&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Topics Found&lt;/h2&gt;
&lt;p&gt;Topics about &quot;%1&quot;:&lt;/p&gt;
&lt;ul&gt;
</source>
        <translation>&lt;h2&gt;Temas encontrados&lt;/h2&gt;
&lt;p&gt;Temas sobre «%1»:&lt;/p&gt;
&lt;ul&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Lumo Hangman Help&lt;/h2&gt;
&lt;p&gt;%1&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Ayuda de Lumo Hangman&lt;/h2&gt;
&lt;p&gt;%1&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>ImportEntryModel</name>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added, cut to %1 letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added, definition cut to %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: longer than %1 letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: definition longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: already in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: the same word as line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: holds a character a list cannot store: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: the list is full (%1 words)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished">Palabra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation type="unfinished">Definición</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>The word list ends in part of a record. Close the editor, which compacts the list, and import again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(choose a file or the clipboard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut words longer than %1 letters and definitions longer than %2 characters to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Words from a text, TSV or CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words from the text on the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each line of the text with its word, definition and what the import does with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Texts (*.txt;*.tsv;*.csv)|*.txt;*.tsv;*.csv|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Words From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The words cannot be read from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than Import reads at once: import it in parts, or with lumo-wordlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut to fit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already in the list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeated in the text: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too long: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With characters a list cannot store: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No room in the list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other lines refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LetterKey</name>
    <message>
        <source>in the word</source>
        <translation>está en la palabra</translation>
    </message>
    <message>
        <source>not in the word</source>
        <translation>no está en la palabra</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>%1 is being changed by another program; try again in a moment</source>
        <translation>Otro programa está modificando %1; vuelve a intentarlo dentro de un momento</translation>
    </message>
</context>
<context>
    <name>PlayerCommands</name>
    <message>
        <source>Name of the new player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no missed words to practise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has one missed word to practise, and a game needs two words. Play on and try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records file %1 could not be written. Games lost: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A player&apos;s name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A player&apos;s name can have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a player called %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Save Word List as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Answer Key as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RealDialogs</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>RecentGamesChart</name>
    <message>
        <source>Chart of the last games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>won, misses: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last games, oldest first: %1 in all, %2 won, %3 lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>The records file %1 could not be read (%2). It has been kept as %3, and a new records file has been started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsCsv</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word list</source>
        <translation type="unfinished">Lista de palabras</translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished">Palabra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation type="unfinished">Definición</translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lost</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsFormat</name>
    <message>
        <source>it is too large to be a records file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a records file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is of a version this program does not know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its players or games are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a player&apos;s name is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a game&apos;s entry is damaged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>Definición</translation>
    </message>
    <message>
        <source>The word was %1.</source>
        <translation>La palabra era %1.</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Bad file name or number</source>
        <translation>Nombre o número de archivo incorrecto</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Bad file mode</source>
        <translation>Modo de archivo incorrecto</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>El archivo ya está abierto</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Error de E/S en el dispositivo</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Bad record length</source>
        <translation>Longitud de registro incorrecta</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Bad record number</source>
        <translation>Número de registro incorrecto</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Can&apos;t rename with different drive</source>
        <translation>No se puede cambiar el nombre a otra unidad</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encontró la ruta</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Se eligió Cancelar.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Error definido por la aplicación o por el objeto</translation>
    </message>
</context>
<context>
    <name>SimpleCombo</name>
    <message>
        <source>No match</source>
        <translation>Sin coincidencias</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>SORRY !</source>
        <translation>¡VAYA!</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Has perdido</translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word list</source>
        <translation type="unfinished">Lista de palabras</translation>
    </message>
    <message>
        <source>&amp;Word list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average misses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games with a hint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words &amp;missed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last games:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green: won, red: lost; the taller the bar, the more misses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2: %3 played, %4 won, %5 lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwoPlayerCommands</name>
    <message>
        <source>Add &quot;%1&quot; to the word list %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; and its hint to the word list %2?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwoPlayerWord</name>
    <message>
        <source>Two Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Word to guess:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint (may be left empty):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other player looks away while you type. The word is not shown or spoken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Word to guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a word for the other player to guess.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word has a character that a word list cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word is too long: a word may have at most 11 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word must have at least one letter to guess.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hint has a character that a word list cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Welcome to Lumo Hangman</source>
        <translation>Te damos la bienvenida a Lumo Hangman</translation>
    </message>
    <message>
        <source>Welcome to Lumo Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Te damos la bienvenida a Lumo Hangman. Antes de empezar, abre una lista de palabras. Elige una opción:</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Abrir la lista de ejemplo, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Elegir una lista para abrir</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Crear una lista nueva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Welcome - </source>
        <translation>Bienvenida - </translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>The word list is full: the game reads no more than %1 words, so the word was not added</source>
        <translation>La lista de palabras está llena: el juego no lee más de %1 palabras, así que no se ha añadido la palabra</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>No word</source>
        <translation>No hay palabra</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>hueco</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>letter</source>
        <translation>letra</translation>
    </message>
    <message>
        <source>letters</source>
        <translation>letras</translation>
    </message>
</context>
<context>
    <name>WordSheet</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word List</source>
        <translation type="unfinished">Lista</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
