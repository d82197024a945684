<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1.%2.%3 for %4 %5-bit</source>
        <translation>Versão %1.%2.%3 para %4 de %5 bits</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Lumo Hangman</source>
        <translation>Acerca do Lumo Hangman</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Palavra não encontrada</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Palavra:</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Incluir na lista de origem</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Incluir na lista de destino</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Definição:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definição</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>PARABÉNS!</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Ganhou</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Create a New Word List</source>
        <translation>Criar uma nova lista de palavras</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Introduzir as palavras</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Transferir palavras de outra lista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Introduza um nome para o novo ficheiro</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Tem de introduzir o nome do novo ficheiro.</translation>
    </message>
    <message>
        <source> already exists. Opening existing file.</source>
        <translation> já existe. A abrir o ficheiro existente.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Word Transfer</source>
        <translation>Transferência de palavras</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Abrir lista de &amp;origem</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Abrir lista de &amp;destino</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Lista de origem:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Lista de destino:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Search source</source>
        <translation>Procurar na origem</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Tem de selecionar uma lista de destino.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Tem de selecionar uma lista de origem.</translation>
    </message>
    <message>
        <source>%1 copied to the destination list</source>
        <translation>Palavra copiada para a lista de destino: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2</source>
        <translation>&quot;%1&quot; já não está em %2</translation>
    </message>
    <message>
        <source>%1 deleted from the destination list</source>
        <translation>Palavra apagada da lista de destino: %1</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>O nome do ficheiro de origem tem de ser diferente do nome do ficheiro de destino.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>O nome do ficheiro de destino tem de ser diferente do nome do ficheiro de origem.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Editor de listas de palavras</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definição</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palavras</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2</source>
        <translation>&quot;%1&quot; já não está em %2</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>Palavra apagada: %1</translation>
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
        <translation>Palavras importadas para %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>Ficheiros CSV (*.csv)|*.csv|Todos os ficheiros (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Word List</source>
        <translation>Exportar lista de palavras</translation>
    </message>
    <message>
        <source>Word list exported to %1</source>
        <translation>Lista de palavras exportada para %1</translation>
    </message>
    <message>
        <source>Words left out of %2, as they hold characters that a text cannot carry back into a list: %1.</source>
        <translation>Ficaram de fora de %2 as palavras com caracteres que um texto não consegue devolver a uma lista: %1.</translation>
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
        <translation>Boneco de neve</translation>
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
        <translation>Não há nenhuma pista para esta palavra na lista.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Starting</source>
        <translation>A iniciar</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>New game, 1 letter</source>
        <translation>Novo jogo, 1 letra</translation>
    </message>
    <message>
        <source>New game, %1 letters</source>
        <translation>Novo jogo, %1 letras</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>A sua lista de palavras tem menos de 2 palavras. Para jogar, tem de selecionar uma lista com pelo menos 2 palavras.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>em branco</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espaço</translation>
    </message>
    <message>
        <source>%1, already guessed</source>
        <translation>%1, já tentada</translation>
    </message>
    <message>
        <source>%1, in the word. %2, %3</source>
        <translation>%1, está na palavra. %2, %3</translation>
    </message>
    <message>
        <source>%1, not in the word. %2</source>
        <translation>%1, não está na palavra. %2</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Ver pista</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Criar nova lista de palavras</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>Selecionar &amp;lista de palavras</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Reiniciar jogo</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Pistas</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Ativar pistas</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Quando mostrar</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Ativar &amp;teclado</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Editar lista de palavras</translation>
    </message>
    <message>
        <source>&amp;Transfer Words</source>
        <translation>&amp;Transferir palavras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>How To &amp;Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tópicos da ajuda</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Suporte técnico</translation>
    </message>
    <message>
        <source>&amp;About Lumo Hangman</source>
        <translation>&amp;Acerca do Lumo Hangman</translation>
    </message>
    <message>
        <source>1 guess left</source>
        <translation>resta 1 tentativa</translation>
    </message>
    <message>
        <source>%1 guesses left</source>
        <translation>restam %1 tentativas</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Quantas tentativas devem restar para as pistas ficarem disponíveis? (0 desativa as pistas; com 10 estão sempre disponíveis)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Accented Letters by Plain Key</source>
        <translation>&amp;Letras acentuadas pela tecla sem acento</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Desenho</translation>
    </message>
    <message>
        <source>&amp;Gallows</source>
        <translation>&amp;Forca</translation>
    </message>
    <message>
        <source>&amp;Snowman</source>
        <translation>&amp;Boneco de neve</translation>
    </message>
    <message>
        <source>&amp;Flower</source>
        <translation>F&amp;lor</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>Jo&amp;gadores</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Jogador</translation>
    </message>
    <message>
        <source>&amp;Add Player...</source>
        <translation>&amp;Adicionar jogador...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estatísticas...</translation>
    </message>
    <message>
        <source>&amp;Export Records...</source>
        <translation>E&amp;xportar registos...</translation>
    </message>
    <message>
        <source>P&amp;ractise Missed Words</source>
        <translation>&amp;Treinar palavras falhadas</translation>
    </message>
    <message>
        <source>&amp;Two Players...</source>
        <translation>&amp;Dois jogadores...</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print &amp;Word List...</source>
        <translation>Imprimir &amp;lista de palavras...</translation>
    </message>
    <message>
        <source>Print Wor&amp;ksheet...</source>
        <translation>Imprimir &amp;ficha de trabalho...</translation>
    </message>
    <message>
        <source>Print &amp;Answer Key...</source>
        <translation>Imprimir &amp;soluções...</translation>
    </message>
    <message>
        <source>Save Word List as &amp;PDF...</source>
        <translation>Guardar lista de palavras em &amp;PDF...</translation>
    </message>
    <message>
        <source>Save Worksheet as P&amp;DF...</source>
        <translation>Guardar ficha de trabalho em P&amp;DF...</translation>
    </message>
    <message>
        <source>Save Answer Key as PD&amp;F...</source>
        <translation>Guardar s&amp;oluções em PDF...</translation>
    </message>
</context>
<context>
    <name>Hangman1</name>
    <message>
        <source>%1 holds %2 records, more than the %3 a word list may hold; it was not compacted</source>
        <translation>%1 tem %2 registos, mais do que os %3 que uma lista de palavras pode ter; a compactação não foi feita</translation>
    </message>
    <message>
        <source>: %1 is compacted, but not yet flushed to disk</source>
        <translation>: a compactação de %1 está feita, mas ainda não foi gravada no disco</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>Módulo: </translation>
    </message>
    <message>
        <source>Error Number: </source>
        <translation>Número do erro: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Descrição: </translation>
    </message>
    <message>
        <source>%1 may only be read: you can play it, but words cannot be added to it, changed or deleted.</source>
        <translation>%1 é só de leitura: pode jogar com esta lista, mas não pode adicionar, alterar nem apagar palavras.</translation>
    </message>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Ficheiros de dados (*.DAT)|*.DAT|Todos os ficheiros (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Lumo Hangman Help</source>
        <translation>Ajuda do Lumo Hangman</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Type the first few letters of the word you&apos;re looking for:</source>
        <translation>&amp;Escreva as primeiras letras da palavra que procura:</translation>
    </message>
    <message>
        <source>Click the index entry you want, and then click Display.</source>
        <translation>Clique na entrada do índice que pretende e, depois, clique em Mostrar.</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Index entries</source>
        <translation>Entradas do índice</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be found. It is installed in the same folder as Lumo Hangman.</source>
        <translation>Não foi possível encontrar o ficheiro de ajuda &quot;%1&quot;. Este ficheiro é instalado na mesma pasta que o Lumo Hangman.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is larger than %2 KB: it is not a help file of Lumo Hangman, and is not read.</source>
        <translation>O ficheiro de ajuda &quot;%1&quot; tem mais de %2 KB: não é um ficheiro de ajuda do Lumo Hangman, por isso não é lido.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <translation>Não foi possível ler o ficheiro de ajuda &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This help file has no topic %1. Try the &lt;a href=&quot;topic:contents&quot;&gt;contents&lt;/a&gt;.</source>
        <translation>Este ficheiro de ajuda não tem o tópico %1. Consulte o &lt;a href=&quot;topic:contents&quot;&gt;conteúdo&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Topics Found&lt;/h2&gt;
&lt;p&gt;Topics about &quot;%1&quot;:&lt;/p&gt;
&lt;ul&gt;
</source>
        <translation>&lt;h2&gt;Tópicos encontrados&lt;/h2&gt;
&lt;p&gt;Tópicos sobre &quot;%1&quot;:&lt;/p&gt;
&lt;ul&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Lumo Hangman Help&lt;/h2&gt;
&lt;p&gt;%1&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Ajuda do Lumo Hangman&lt;/h2&gt;
&lt;p&gt;%1&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>ImportEntryModel</name>
    <message>
        <source>Added</source>
        <translation>Adicionada</translation>
    </message>
    <message>
        <source>Added, cut to %1 letters</source>
        <translation>Adicionada, encurtada para %1 letras</translation>
    </message>
    <message>
        <source>Added, definition cut to %1 characters</source>
        <translation>Adicionada, definição encurtada para %1 caracteres</translation>
    </message>
    <message>
        <source>Skipped: longer than %1 letters</source>
        <translation>Ignorada: mais de %1 letras</translation>
    </message>
    <message>
        <source>Skipped: definition longer than %1 characters</source>
        <translation>Ignorada: definição com mais de %1 caracteres</translation>
    </message>
    <message>
        <source>Skipped: already in the list</source>
        <translation>Ignorada: já está na lista</translation>
    </message>
    <message>
        <source>Skipped: the same word as line %1</source>
        <translation>Ignorada: a mesma palavra que na linha %1</translation>
    </message>
    <message>
        <source>Skipped: holds a character a list cannot store: %1</source>
        <translation>Ignorada: tem um carácter que uma lista não pode guardar: %1</translation>
    </message>
    <message>
        <source>Skipped: the list is full (%1 words)</source>
        <translation>Ignorada: a lista está cheia (%1 palavras)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorada: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definição</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>O que acontece</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>The word list ends in part of a record. Close the editor, which compacts the list, and import again</source>
        <translation>A lista de palavras termina com parte de um registo. Feche o editor, que compacta a lista, e importe novamente</translation>
    </message>
    <message>
        <source>Import Words</source>
        <translation>Importar palavras</translation>
    </message>
    <message>
        <source>Words from:</source>
        <translation>Palavras de:</translation>
    </message>
    <message>
        <source>(choose a file or the clipboard)</source>
        <translation>(escolha um ficheiro ou a área de transferência)</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;Ficheiro...</translation>
    </message>
    <message>
        <source>C&amp;lipboard</source>
        <translation>&amp;Colar</translation>
    </message>
    <message>
        <source>&amp;Cut words longer than %1 letters and definitions longer than %2 characters to fit</source>
        <translation>&amp;Encurtar as palavras com mais de %1 letras e as definições com mais de %2 caracteres</translation>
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
        <translation>Palavras de um ficheiro de texto, TSV ou CSV</translation>
    </message>
    <message>
        <source>Words from the text on the clipboard</source>
        <translation>Palavras do texto na área de transferência</translation>
    </message>
    <message>
        <source>Entries to import</source>
        <translation>Entradas a importar</translation>
    </message>
    <message>
        <source>Each line of the text with its word, definition and what the import does with it</source>
        <translation>Cada linha do texto, com a sua palavra, a definição e o que a importação faz com ela</translation>
    </message>
    <message>
        <source>Word Texts (*.txt;*.tsv;*.csv)|*.txt;*.tsv;*.csv|All Files (*.*)|*.*</source>
        <translation>Ficheiros de palavras (*.txt;*.tsv;*.csv)|*.txt;*.tsv;*.csv|Todos os ficheiros (*.*)|*.*</translation>
    </message>
    <message>
        <source>Import Words From</source>
        <translation>Importar palavras de</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>A área de transferência não tem texto.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>área de transferência</translation>
    </message>
    <message>
        <source>The words cannot be read from %1: %2</source>
        <translation>Não é possível ler as palavras de %1: %2</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than Import reads at once: import it in parts, or with lumo-wordlist.</source>
        <translation>%1 tem mais de %2 MB, mais do que Importar lê de uma vez: importe-o por partes, ou com o lumo-wordlist.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Entradas: %1</translation>
    </message>
    <message>
        <source>To add: %1</source>
        <translation>A adicionar: %1</translation>
    </message>
    <message>
        <source>Cut to fit: %1</source>
        <translation>Encurtadas: %1</translation>
    </message>
    <message>
        <source>Already in the list: %1</source>
        <translation>Já na lista: %1</translation>
    </message>
    <message>
        <source>Repeated in the text: %1</source>
        <translation>Repetidas no texto: %1</translation>
    </message>
    <message>
        <source>Too long: %1</source>
        <translation>Demasiado longas: %1</translation>
    </message>
    <message>
        <source>With characters a list cannot store: %1</source>
        <translation>Com caracteres que uma lista não pode guardar: %1</translation>
    </message>
    <message>
        <source>No room in the list: %1</source>
        <translation>Sem lugar na lista: %1</translation>
    </message>
    <message>
        <source>Other lines refused: %1</source>
        <translation>Outras linhas recusadas: %1</translation>
    </message>
</context>
<context>
    <name>LetterKey</name>
    <message>
        <source>in the word</source>
        <translation>está na palavra</translation>
    </message>
    <message>
        <source>not in the word</source>
        <translation>não está na palavra</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>%1 is being changed by another program; try again in a moment</source>
        <translation>Outro programa está a alterar %1; tente novamente daqui a pouco</translation>
    </message>
</context>
<context>
    <name>PlayerCommands</name>
    <message>
        <source>Name of the new player:</source>
        <translation>Nome do novo jogador:</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>Ficheiros CSV (*.csv)|*.csv|Todos os ficheiros (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Records</source>
        <translation>Exportar registos</translation>
    </message>
    <message>
        <source>%1 has no missed words to practise.</source>
        <translation>%1 não tem palavras falhadas para treinar.</translation>
    </message>
    <message>
        <source>%1 has one missed word to practise, and a game needs two words. Play on and try again later.</source>
        <translation>%1 tem uma palavra falhada para treinar, e um jogo precisa de duas palavras. Continue a jogar e tente mais tarde.</translation>
    </message>
    <message>
        <source>The records file %1 could not be written. Games not kept: %2.</source>
        <translation>Não foi possível escrever o ficheiro de registos %1. Jogos não guardados: %2.</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot be empty.</source>
        <translation>O nome de um jogador não pode ficar vazio.</translation>
    </message>
    <message>
        <source>A player&apos;s name can have at most %1 characters.</source>
        <translation>O nome de um jogador pode ter, no máximo, %1 caracteres.</translation>
    </message>
    <message>
        <source>There is already a player called %1.</source>
        <translation>Já existe um jogador chamado %1.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Save Word List as PDF</source>
        <translation>Guardar lista de palavras em PDF</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Guardar ficha de trabalho em PDF</translation>
    </message>
    <message>
        <source>Save Answer Key as PDF</source>
        <translation>Guardar soluções em PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation>Ficheiros PDF (*.pdf)|*.pdf|Todos os ficheiros (*.*)|*.*</translation>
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
        <translation>Gráfico dos últimos jogos</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>Ainda não há jogos.</translation>
    </message>
    <message>
        <source>won, misses: %1</source>
        <translation>ganho, erros: %1</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdido</translation>
    </message>
    <message>
        <source>The last games, oldest first: %1 in all, %2 won, %3 lost.</source>
        <translation>Os últimos jogos, do mais antigo para o mais recente: %1 ao todo, %2 ganhos, %3 perdidos.</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>The records file %1 could not be read (%2). It has been kept as %3, and a new records file has been started.</source>
        <translation>Não foi possível ler o ficheiro de registos %1 (%2). Ficou guardado como %3, e foi criado um novo ficheiro de registos.</translation>
    </message>
</context>
<context>
    <name>RecordsCsv</name>
    <message>
        <source>Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palavras</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definição</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>won</source>
        <translation>ganho</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdido</translation>
    </message>
</context>
<context>
    <name>RecordsFormat</name>
    <message>
        <source>it is too large to be a records file</source>
        <translation>é demasiado grande para ser um ficheiro de registos</translation>
    </message>
    <message>
        <source>it is not a records file</source>
        <translation>não é um ficheiro de registos</translation>
    </message>
    <message>
        <source>it is of a version this program does not know</source>
        <translation>é de uma versão que este programa não conhece</translation>
    </message>
    <message>
        <source>its players or games are missing</source>
        <translation>faltam-lhe os jogadores ou os jogos</translation>
    </message>
    <message>
        <source>a player&apos;s name is damaged</source>
        <translation>o nome de um jogador está danificado</translation>
    </message>
    <message>
        <source>a game&apos;s entry is damaged</source>
        <translation>a entrada de um jogo está danificada</translation>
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
        <translation>Palavra:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>Definição:</translation>
    </message>
    <message>
        <source>The word was %1.</source>
        <translation>A palavra era %1.</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Bad file name or number</source>
        <translation>Nome ou número de ficheiro incorreto</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Ficheiro não encontrado</translation>
    </message>
    <message>
        <source>Bad file mode</source>
        <translation>Modo de ficheiro incorreto</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>O ficheiro já está aberto</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erro de E/S do dispositivo</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>O ficheiro já existe</translation>
    </message>
    <message>
        <source>Bad record length</source>
        <translation>Comprimento de registo incorreto</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Leitura para além do fim do ficheiro</translation>
    </message>
    <message>
        <source>Bad record number</source>
        <translation>Número de registo incorreto</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Demasiados ficheiros abertos</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Can&apos;t rename with different drive</source>
        <translation>Não é possível mudar o nome para outra unidade</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho/ficheiro</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Caminho não encontrado</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Foi escolhido Cancelar.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erro definido pela aplicação ou pelo objeto</translation>
    </message>
</context>
<context>
    <name>SimpleCombo</name>
    <message>
        <source>No match</source>
        <translation>Sem correspondência</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>SORRY !</source>
        <translation>AI, NÃO!</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Perdeu</translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jogador:</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista de palavras</translation>
    </message>
    <message>
        <source>&amp;Word list:</source>
        <translation>&amp;Lista de palavras:</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Jogos jogados:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Ganhos:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perdidos:</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>Sequência atual de vitórias:</translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation>Melhor sequência de vitórias:</translation>
    </message>
    <message>
        <source>Average misses:</source>
        <translation>Média de erros:</translation>
    </message>
    <message>
        <source>Games with a hint:</source>
        <translation>Jogos com pista:</translation>
    </message>
    <message>
        <source>Words missed</source>
        <translation>Palavras falhadas</translation>
    </message>
    <message>
        <source>Words &amp;missed:</source>
        <translation>Palavras &amp;falhadas:</translation>
    </message>
    <message>
        <source>&amp;Last games:</source>
        <translation>Últimos &amp;jogos:</translation>
    </message>
    <message>
        <source>Green: won, red: lost; the taller the bar, the more misses.</source>
        <translation>Verde: ganho, vermelho: perdido; quanto mais alta a barra, mais erros.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Todas as listas</translation>
    </message>
    <message>
        <source>%1 on %2: %3 played, %4 won, %5 lost.</source>
        <translation>%1, %2: %3 jogados, %4 ganhos, %5 perdidos.</translation>
    </message>
    <message>
        <source>Current winning streak: %1, best: %2. Average misses: %3. Games with a hint: %4.</source>
        <translation>Sequência atual de vitórias: %1, a melhor: %2. Média de erros: %3. Jogos com pista: %4.</translation>
    </message>
</context>
<context>
    <name>TwoPlayerCommands</name>
    <message>
        <source>Add &quot;%1&quot; to the word list %2?</source>
        <translation>Adicionar &quot;%1&quot; à lista de palavras %2?</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; and its hint to the word list %2?</source>
        <translation>Adicionar &quot;%1&quot; e a sua pista à lista de palavras %2?</translation>
    </message>
</context>
<context>
    <name>TwoPlayerWord</name>
    <message>
        <source>Two Players</source>
        <translation>Dois jogadores</translation>
    </message>
    <message>
        <source>&amp;Word to guess:</source>
        <translation>&amp;Palavra a adivinhar:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Ver a palavra</translation>
    </message>
    <message>
        <source>&amp;Hint (may be left empty):</source>
        <translation>P&amp;ista (pode ficar vazia):</translation>
    </message>
    <message>
        <source>The other player looks away while you type. The word is not shown or spoken.</source>
        <translation>O outro jogador desvia o olhar enquanto escreve. A palavra não é mostrada nem lida em voz alta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Word to guess</source>
        <translation>Palavra a adivinhar</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Type a word for the other player to guess.</source>
        <translation>Escreva uma palavra para o outro jogador adivinhar.</translation>
    </message>
    <message>
        <source>The word has a character that a word list cannot store.</source>
        <translation>A palavra tem um carácter que uma lista de palavras não pode guardar.</translation>
    </message>
    <message>
        <source>The word is too long: a word may have at most 11 characters.</source>
        <translation>A palavra é demasiado longa: uma palavra pode ter, no máximo, 11 caracteres.</translation>
    </message>
    <message>
        <source>The word must have at least one letter to guess.</source>
        <translation>A palavra tem de ter pelo menos uma letra para adivinhar.</translation>
    </message>
    <message>
        <source>The hint has a character that a word list cannot store.</source>
        <translation>A pista tem um carácter que uma lista de palavras não pode guardar.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Welcome to Lumo Hangman</source>
        <translation>Bem-vindo ao Lumo Hangman</translation>
    </message>
    <message>
        <source>Welcome to Lumo Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Bem-vindo ao Lumo Hangman. Para começar, abra uma lista de palavras. Escolha uma opção:</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Abrir a lista de exemplo, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Escolher uma lista a abrir</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Criar uma nova lista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome - </source>
        <translation>Bem-vindo - </translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>The word list is full: the game reads no more than %1 words, so the word was not added</source>
        <translation>A lista de palavras está cheia: o jogo não lê mais de %1 palavras, por isso a palavra não foi adicionada</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>No word</source>
        <translation>Sem palavra</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espaço</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>em branco</translation>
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
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista de palavras</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Ficha de trabalho</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Soluções</translation>
    </message>
</context>
</TS>
