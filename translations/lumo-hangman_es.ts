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
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Ex&amp;port...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Words imported into %1</source>
        <translation>Palabras importadas en %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>Archivos CSV (*.csv)|*.csv|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Word List</source>
        <translation>Exportar lista de palabras</translation>
    </message>
    <message>
        <source>Word list exported to %1</source>
        <translation>Lista de palabras exportada a %1</translation>
    </message>
    <message>
        <source>Words left out of %2, as they hold characters that a text cannot carry back into a list: %1.</source>
        <translation>Palabras que se han dejado fuera de %2 porque tienen caracteres que no podrían volver de un texto a una lista: %1.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Horca</translation>
    </message>
    <message>
        <source>Snowman</source>
        <translation>Muñeco de nieve</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Flor</translation>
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
        <translation>&amp;Dibujo</translation>
    </message>
    <message>
        <source>&amp;Gallows</source>
        <translation>&amp;Horca</translation>
    </message>
    <message>
        <source>&amp;Snowman</source>
        <translation>&amp;Muñeco de nieve</translation>
    </message>
    <message>
        <source>&amp;Flower</source>
        <translation>&amp;Flor</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>Ju&amp;gadores</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Jugador</translation>
    </message>
    <message>
        <source>&amp;Add Player...</source>
        <translation>&amp;Añadir jugador...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>&amp;Export Records...</source>
        <translation>E&amp;xportar historial...</translation>
    </message>
    <message>
        <source>P&amp;ractise Missed Words</source>
        <translation>&amp;Practicar palabras falladas</translation>
    </message>
    <message>
        <source>&amp;Two Players...</source>
        <translation>&amp;Dos jugadores...</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print &amp;Word List...</source>
        <translation>Imprimir &amp;lista de palabras...</translation>
    </message>
    <message>
        <source>Print Wor&amp;ksheet...</source>
        <translation>Imprimir fi&amp;cha...</translation>
    </message>
    <message>
        <source>Print &amp;Answer Key...</source>
        <translation>Imprimir &amp;soluciones...</translation>
    </message>
    <message>
        <source>Save Word List as &amp;PDF...</source>
        <translation>Guardar lista de palabras como &amp;PDF...</translation>
    </message>
    <message>
        <source>Save Worksheet as P&amp;DF...</source>
        <translation>Guardar ficha como P&amp;DF...</translation>
    </message>
    <message>
        <source>Save Answer Key as PD&amp;F...</source>
        <translation>Guardar soluciones como PD&amp;F...</translation>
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
        <translation>Se añade</translation>
    </message>
    <message>
        <source>Added, cut to %1 letters</source>
        <translation>Se añade, recortada a %1 letras</translation>
    </message>
    <message>
        <source>Added, definition cut to %1 characters</source>
        <translation>Se añade, con la definición recortada a %1 caracteres</translation>
    </message>
    <message>
        <source>Skipped: longer than %1 letters</source>
        <translation>Se omite: más de %1 letras</translation>
    </message>
    <message>
        <source>Skipped: definition longer than %1 characters</source>
        <translation>Se omite: definición de más de %1 caracteres</translation>
    </message>
    <message>
        <source>Skipped: already in the list</source>
        <translation>Se omite: ya está en la lista</translation>
    </message>
    <message>
        <source>Skipped: the same word as line %1</source>
        <translation>Se omite: la misma palabra que la línea %1</translation>
    </message>
    <message>
        <source>Skipped: holds a character a list cannot store: %1</source>
        <translation>Se omite: tiene un carácter que una lista no puede guardar: %1</translation>
    </message>
    <message>
        <source>Skipped: the list is full (%1 words)</source>
        <translation>Se omite: la lista está llena (%1 palabras)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Se omite: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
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
        <source>What happens</source>
        <translation>Qué ocurre</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>The word list ends in part of a record. Close the editor, which compacts the list, and import again</source>
        <translation>La lista de palabras termina con un registro incompleto. Cierra el editor, que compacta la lista, y vuelve a importar</translation>
    </message>
    <message>
        <source>Import Words</source>
        <translation>Importar palabras</translation>
    </message>
    <message>
        <source>Words from:</source>
        <translation>Palabras de:</translation>
    </message>
    <message>
        <source>(choose a file or the clipboard)</source>
        <translation>(elige un archivo o el portapapeles)</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;Archivo...</translation>
    </message>
    <message>
        <source>C&amp;lipboard</source>
        <translation>&amp;Portapapeles</translation>
    </message>
    <message>
        <source>&amp;Cut words longer than %1 letters and definitions longer than %2 characters to fit</source>
        <translation>&amp;Recortar las palabras de más de %1 letras y las definiciones de más de %2 caracteres para que quepan</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Words from a text, TSV or CSV file</source>
        <translation>Palabras de un archivo de texto, TSV o CSV</translation>
    </message>
    <message>
        <source>Words from the text on the clipboard</source>
        <translation>Palabras del texto que hay en el portapapeles</translation>
    </message>
    <message>
        <source>Entries to import</source>
        <translation>Entradas que importar</translation>
    </message>
    <message>
        <source>Each line of the text with its word, definition and what the import does with it</source>
        <translation>Cada línea del texto con su palabra, su definición y lo que hace con ella la importación</translation>
    </message>
    <message>
        <source>Word Texts (*.txt;*.tsv;*.csv)|*.txt;*.tsv;*.csv|All Files (*.*)|*.*</source>
        <translation>Textos de palabras (*.txt;*.tsv;*.csv)|*.txt;*.tsv;*.csv|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Import Words From</source>
        <translation>Importar palabras de</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>El portapapeles no contiene texto.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>el portapapeles</translation>
    </message>
    <message>
        <source>The words cannot be read from %1: %2</source>
        <translation>No se pueden leer las palabras de %1: %2</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than Import reads at once: import it in parts, or with lumo-wordlist.</source>
        <translation>%1 ocupa más de %2 MB, más de lo que Importar lee de una vez: impórtalo por partes o con lumo-wordlist.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Entradas: %1</translation>
    </message>
    <message>
        <source>To add: %1</source>
        <translation>Se añaden: %1</translation>
    </message>
    <message>
        <source>Cut to fit: %1</source>
        <translation>Recortadas: %1</translation>
    </message>
    <message>
        <source>Already in the list: %1</source>
        <translation>Ya en la lista: %1</translation>
    </message>
    <message>
        <source>Repeated in the text: %1</source>
        <translation>Repetidas en el texto: %1</translation>
    </message>
    <message>
        <source>Too long: %1</source>
        <translation>Demasiado largas: %1</translation>
    </message>
    <message>
        <source>With characters a list cannot store: %1</source>
        <translation>Con caracteres que una lista no puede guardar: %1</translation>
    </message>
    <message>
        <source>No room in the list: %1</source>
        <translation>Sin sitio en la lista: %1</translation>
    </message>
    <message>
        <source>Other lines refused: %1</source>
        <translation>Otras líneas rechazadas: %1</translation>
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
        <translation>Nombre del nuevo jugador:</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>Archivos CSV (*.csv)|*.csv|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Records</source>
        <translation>Exportar historial</translation>
    </message>
    <message>
        <source>%1 has no missed words to practise.</source>
        <translation>%1 no tiene palabras falladas que practicar.</translation>
    </message>
    <message>
        <source>%1 has one missed word to practise, and a game needs two words. Play on and try again later.</source>
        <translation>%1 solo tiene una palabra fallada que practicar, y una partida necesita dos palabras. Sigue jugando y vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The records file %1 could not be written. Games not kept: %2.</source>
        <translation>No se ha podido escribir el archivo de historial %1. Partidas que no se han guardado: %2.</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot be empty.</source>
        <translation>El nombre de un jugador no puede estar vacío.</translation>
    </message>
    <message>
        <source>A player&apos;s name can have at most %1 characters.</source>
        <translation>El nombre de un jugador puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>There is already a player called %1.</source>
        <translation>Ya hay un jugador que se llama %1.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Save Word List as PDF</source>
        <translation>Guardar lista de palabras como PDF</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Guardar ficha como PDF</translation>
    </message>
    <message>
        <source>Save Answer Key as PDF</source>
        <translation>Guardar soluciones como PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation>Archivos PDF (*.pdf)|*.pdf|Todos los archivos (*.*)|*.*</translation>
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
        <translation>Gráfico de las últimas partidas</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>Todavía no se ha jugado ninguna partida.</translation>
    </message>
    <message>
        <source>won, misses: %1</source>
        <translation>ganada, fallos: %1</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdida</translation>
    </message>
    <message>
        <source>The last games, oldest first: %1 in all, %2 won, %3 lost.</source>
        <translation>Las últimas partidas, de la más antigua a la más reciente: %1 en total, %2 ganadas, %3 perdidas.</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>The records file %1 could not be read (%2). It has been kept as %3, and a new records file has been started.</source>
        <translation>No se ha podido leer el archivo de historial %1 (%2). Se ha guardado como %3 y se ha empezado un archivo de historial nuevo.</translation>
    </message>
</context>
<context>
    <name>RecordsCsv</name>
    <message>
        <source>Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palabras</translation>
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
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>won</source>
        <translation>ganada</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdida</translation>
    </message>
</context>
<context>
    <name>RecordsFormat</name>
    <message>
        <source>it is too large to be a records file</source>
        <translation>es demasiado grande para ser un archivo de historial</translation>
    </message>
    <message>
        <source>it is not a records file</source>
        <translation>no es un archivo de historial</translation>
    </message>
    <message>
        <source>it is of a version this program does not know</source>
        <translation>es de una versión que este programa no conoce</translation>
    </message>
    <message>
        <source>its players or games are missing</source>
        <translation>le faltan los jugadores o las partidas</translation>
    </message>
    <message>
        <source>a player&apos;s name is damaged</source>
        <translation>el nombre de un jugador está dañado</translation>
    </message>
    <message>
        <source>a game&apos;s entry is damaged</source>
        <translation>la entrada de una partida está dañada</translation>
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
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>&amp;Word list:</source>
        <translation>&amp;Lista de palabras:</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Partidas jugadas:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Ganadas:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perdidas:</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>Racha de victorias actual:</translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation>Mejor racha de victorias:</translation>
    </message>
    <message>
        <source>Average misses:</source>
        <translation>Media de fallos:</translation>
    </message>
    <message>
        <source>Games with a hint:</source>
        <translation>Partidas con pista:</translation>
    </message>
    <message>
        <source>Words missed</source>
        <translation>Palabras falladas</translation>
    </message>
    <message>
        <source>Words &amp;missed:</source>
        <translation>Palabras &amp;falladas:</translation>
    </message>
    <message>
        <source>&amp;Last games:</source>
        <translation>Últimas &amp;partidas:</translation>
    </message>
    <message>
        <source>Green: won, red: lost; the taller the bar, the more misses.</source>
        <translation>Verde: ganada; rojo: perdida; cuanto más alta es la barra, más fallos.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Todas las listas</translation>
    </message>
    <message>
        <source>%1 on %2: %3 played, %4 won, %5 lost.</source>
        <translation>%1, %2: %3 jugadas, %4 ganadas, %5 perdidas.</translation>
    </message>
    <message>
        <source>Current winning streak: %1, best: %2. Average misses: %3. Games with a hint: %4.</source>
        <translation>Racha de victorias actual: %1; la mejor: %2. Media de fallos: %3. Partidas con pista: %4.</translation>
    </message>
</context>
<context>
    <name>TwoPlayerCommands</name>
    <message>
        <source>Add &quot;%1&quot; to the word list %2?</source>
        <translation>¿Añadir «%1» a la lista de palabras %2?</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; and its hint to the word list %2?</source>
        <translation>¿Añadir «%1» y su pista a la lista de palabras %2?</translation>
    </message>
</context>
<context>
    <name>TwoPlayerWord</name>
    <message>
        <source>Two Players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>&amp;Word to guess:</source>
        <translation>&amp;Palabra que adivinar:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Mostrar la palabra</translation>
    </message>
    <message>
        <source>&amp;Hint (may be left empty):</source>
        <translation>P&amp;ista (puede quedar vacía):</translation>
    </message>
    <message>
        <source>The other player looks away while you type. The word is not shown or spoken.</source>
        <translation>El otro jugador no mira mientras escribes. La palabra no se muestra ni se lee en voz alta.</translation>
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
        <source>Word to guess</source>
        <translation>Palabra que adivinar</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Type a word for the other player to guess.</source>
        <translation>Escribe una palabra para que la adivine el otro jugador.</translation>
    </message>
    <message>
        <source>The word has a character that a word list cannot store.</source>
        <translation>La palabra tiene un carácter que una lista de palabras no puede guardar.</translation>
    </message>
    <message>
        <source>The word is too long: a word may have at most 11 characters.</source>
        <translation>La palabra es demasiado larga: una palabra puede tener como máximo 11 caracteres.</translation>
    </message>
    <message>
        <source>The word must have at least one letter to guess.</source>
        <translation>La palabra tiene que tener al menos una letra que adivinar.</translation>
    </message>
    <message>
        <source>The hint has a character that a word list cannot store.</source>
        <translation>La pista tiene un carácter que una lista de palabras no puede guardar.</translation>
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
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Soluciones</translation>
    </message>
</context>
</TS>
