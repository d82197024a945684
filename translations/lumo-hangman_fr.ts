<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1.%2.%3 for %4 %5-bit</source>
        <translation>Version %1.%2.%3 pour %4 %5 bits</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Lumo Hangman</source>
        <translation>À propos de Lumo Hangman</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Mot introuvable</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Mot&#xa0;:</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Ajouter à la liste source</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Ajouter à la destination</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Définition&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>FÉLICITATIONS&#xa0;!</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Vous avez gagné</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Create a New Word List</source>
        <translation>Créer une nouvelle liste de mots</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Créer en tapant des mots</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Créer en transférant des mots d’une autre liste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Saisissez un nom pour le nouveau fichier</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Vous devez saisir un nom pour le nouveau fichier.</translation>
    </message>
    <message>
        <source> already exists. Opening existing file.</source>
        <translation> existe déjà. Ouverture du fichier existant.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Word Transfer</source>
        <translation>Transfert de mots</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Ouvrir la liste &amp;source</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Ouvrir la liste de &amp;destination</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Liste source&#xa0;:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Liste de destination&#xa0;:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Search source</source>
        <translation>Rechercher dans la source</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Vous devez choisir une liste de destination.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Vous devez choisir une liste source.</translation>
    </message>
    <message>
        <source>%1 copied to the destination list</source>
        <translation>%1 copié dans la liste de destination</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2</source>
        <translation>«&#xa0;%1&#xa0;» ne figure plus dans %2</translation>
    </message>
    <message>
        <source>%1 deleted from the destination list</source>
        <translation>%1 supprimé de la liste de destination</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Le fichier source doit être différent du fichier de destination.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Le fichier de destination doit être différent du fichier source.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Éditeur de listes de mots</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2</source>
        <translation>«&#xa0;%1&#xa0;» ne figure plus dans %2</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 supprimé</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Ex&amp;port...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Words imported into %1</source>
        <translation>Mots importés dans %1</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>Fichiers CSV (*.csv)|*.csv|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Word List</source>
        <translation>Exporter la liste de mots</translation>
    </message>
    <message>
        <source>Word list exported to %1</source>
        <translation>Liste de mots exportée vers %1</translation>
    </message>
    <message>
        <source>Words left out of %2, as they hold characters that a text cannot carry back into a list: %1.</source>
        <translation>Mots laissés hors de %2, car un texte ne peut pas ramener leurs caractères dans une liste&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Potence</translation>
    </message>
    <message>
        <source>Snowman</source>
        <translation>Bonhomme de neige</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Fleur</translation>
    </message>
</context>
<context>
    <name>GameRound</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Pas d’indice pour ce mot dans la liste.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Starting</source>
        <translation>Démarrage</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>New game, 1 letter</source>
        <translation>Nouvelle partie, 1 lettre</translation>
    </message>
    <message>
        <source>New game, %1 letters</source>
        <translation>Nouvelle partie, %1 lettres</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Votre liste contient moins de 2 mots. Pour jouer, vous devez choisir une liste d’au moins 2 mots.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>%1, already guessed</source>
        <translation>%1, déjà proposée</translation>
    </message>
    <message>
        <source>%1, in the word. %2, %3</source>
        <translation>%1 est dans le mot. %2, %3</translation>
    </message>
    <message>
        <source>%1, not in the word. %2</source>
        <translation>%1 n’est pas dans le mot. %2</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Nouvelle liste de mots</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Choisir une liste de mots</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Recommencer la partie</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Indices</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Activer les indices</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Quand les afficher</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>&amp;Activer le clavier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Modifier la liste de mots</translation>
    </message>
    <message>
        <source>&amp;Transfer Words</source>
        <translation>&amp;Transférer des mots</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>How To &amp;Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Rubriques d’aide</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Assistance technique</translation>
    </message>
    <message>
        <source>&amp;About Lumo Hangman</source>
        <translation>À &amp;propos de Lumo Hangman</translation>
    </message>
    <message>
        <source>1 guess left</source>
        <translation>1 essai restant</translation>
    </message>
    <message>
        <source>%1 guesses left</source>
        <translation>%1 essais restants</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>À combien d’essais restants les indices s’activent-ils&#xa0;? (0 les désactive&#xa0;; avec 10, ils sont toujours activés)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Accented Letters by Plain Key</source>
        <translation>&amp;Lettres accentuées par la touche sans accent</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>&amp;Gallows</source>
        <translation>&amp;Potence</translation>
    </message>
    <message>
        <source>&amp;Snowman</source>
        <translation>&amp;Bonhomme de neige</translation>
    </message>
    <message>
        <source>&amp;Flower</source>
        <translation>&amp;Fleur</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>Jo&amp;ueurs</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Joueur</translation>
    </message>
    <message>
        <source>&amp;Add Player...</source>
        <translation>&amp;Ajouter un joueur...</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>&amp;Export Records...</source>
        <translation>&amp;Exporter l’historique...</translation>
    </message>
    <message>
        <source>P&amp;ractise Missed Words</source>
        <translation>&amp;Réviser les mots manqués</translation>
    </message>
    <message>
        <source>&amp;Two Players...</source>
        <translation>&amp;Deux joueurs...</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print &amp;Word List...</source>
        <translation>Imprimer la &amp;liste de mots...</translation>
    </message>
    <message>
        <source>Print Wor&amp;ksheet...</source>
        <translation>Imprimer la fiche d’&amp;exercices...</translation>
    </message>
    <message>
        <source>Print &amp;Answer Key...</source>
        <translation>Imprimer le &amp;corrigé...</translation>
    </message>
    <message>
        <source>Save Word List as &amp;PDF...</source>
        <translation>Enregistrer la liste de mots en &amp;PDF...</translation>
    </message>
    <message>
        <source>Save Worksheet as P&amp;DF...</source>
        <translation>Enregistrer la fiche d’exercices en P&amp;DF...</translation>
    </message>
    <message>
        <source>Save Answer Key as PD&amp;F...</source>
        <translation>Enregistrer le corrigé en PD&amp;F...</translation>
    </message>
</context>
<context>
    <name>Hangman1</name>
    <message>
        <source>%1 holds %2 records, more than the %3 a word list may hold; it was not compacted</source>
        <translation>%1 contient %2 enregistrements, plus que les %3 que peut contenir une liste de mots&#xa0;; la liste n’a donc pas été compactée</translation>
    </message>
    <message>
        <source>: %1 is compacted, but not yet flushed to disk</source>
        <translation>&#xa0;: la liste %1 est compactée, mais pas encore écrite sur le disque</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>Module&#xa0;: </translation>
    </message>
    <message>
        <source>Error Number: </source>
        <translation>Numéro d’erreur&#xa0;: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Description&#xa0;: </translation>
    </message>
    <message>
        <source>%1 may only be read: you can play it, but words cannot be added to it, changed or deleted.</source>
        <translation>%1 est en lecture seule&#xa0;: vous pouvez y jouer, mais pas y ajouter, modifier ou supprimer de mots.</translation>
    </message>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Fichiers de données (*.DAT)|*.DAT|Tous les fichiers (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Lumo Hangman Help</source>
        <translation>Aide de Lumo Hangman</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Type the first few letters of the word you&apos;re looking for:</source>
        <translation>&amp;Tapez les premières lettres du mot recherché&#xa0;:</translation>
    </message>
    <message>
        <source>Click the index entry you want, and then click Display.</source>
        <translation>Cliquez sur l’entrée d’index voulue, puis sur Afficher.</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Index entries</source>
        <translation>Entrées de l’index</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be found. It is installed in the same folder as Lumo Hangman.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» est introuvable. Il est installé dans le même dossier que Lumo Hangman.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; is larger than %2 KB: it is not a help file of Lumo Hangman, and is not read.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» dépasse %2&#xa0;Ko&#xa0;: ce n’est pas un fichier d’aide de Lumo Hangman, il n’est donc pas lu.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>This help file has no topic %1. Try the &lt;a href=&quot;topic:contents&quot;&gt;contents&lt;/a&gt;.</source>
        <translation>Ce fichier d’aide n’a pas de rubrique %1. Essayez le &lt;a href=&quot;topic:contents&quot;&gt;sommaire&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Topics Found&lt;/h2&gt;
&lt;p&gt;Topics about &quot;%1&quot;:&lt;/p&gt;
&lt;ul&gt;
</source>
        <translation>&lt;h2&gt;Rubriques trouvées&lt;/h2&gt;
&lt;p&gt;Rubriques sur «&#xa0;%1&#xa0;»&#xa0;:&lt;/p&gt;
&lt;ul&gt;
</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Lumo Hangman Help&lt;/h2&gt;
&lt;p&gt;%1&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Aide de Lumo Hangman&lt;/h2&gt;
&lt;p&gt;%1&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>ImportEntryModel</name>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Added, cut to %1 letters</source>
        <translation>Ajouté, coupé à %1 lettres</translation>
    </message>
    <message>
        <source>Added, definition cut to %1 characters</source>
        <translation>Ajouté, définition coupée à %1 caractères</translation>
    </message>
    <message>
        <source>Skipped: longer than %1 letters</source>
        <translation>Ignoré&#xa0;: plus de %1 lettres</translation>
    </message>
    <message>
        <source>Skipped: definition longer than %1 characters</source>
        <translation>Ignoré&#xa0;: définition de plus de %1 caractères</translation>
    </message>
    <message>
        <source>Skipped: already in the list</source>
        <translation>Ignoré&#xa0;: déjà dans la liste</translation>
    </message>
    <message>
        <source>Skipped: the same word as line %1</source>
        <translation>Ignoré&#xa0;: même mot qu’à la ligne %1</translation>
    </message>
    <message>
        <source>Skipped: holds a character a list cannot store: %1</source>
        <translation>Ignoré&#xa0;: contient un caractère qu’une liste ne peut pas enregistrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Skipped: the list is full (%1 words)</source>
        <translation>Ignoré&#xa0;: la liste est pleine (%1 mots)</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>The word list ends in part of a record. Close the editor, which compacts the list, and import again</source>
        <translation>La liste de mots se termine par un enregistrement incomplet. Fermez l’éditeur, qui compacte la liste, puis importez de nouveau</translation>
    </message>
    <message>
        <source>Import Words</source>
        <translation>Importer des mots</translation>
    </message>
    <message>
        <source>Words from:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>(choose a file or the clipboard)</source>
        <translation>(choisissez un fichier ou le presse-papiers)</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;Fichier...</translation>
    </message>
    <message>
        <source>C&amp;lipboard</source>
        <translation>&amp;Presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Cut words longer than %1 letters and definitions longer than %2 characters to fit</source>
        <translation>&amp;Couper les mots de plus de %1 lettres et les définitions de plus de %2 caractères</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Words from a text, TSV or CSV file</source>
        <translation>Mots d’un fichier texte, TSV ou CSV</translation>
    </message>
    <message>
        <source>Words from the text on the clipboard</source>
        <translation>Mots du texte du presse-papiers</translation>
    </message>
    <message>
        <source>Entries to import</source>
        <translation>Entrées à importer</translation>
    </message>
    <message>
        <source>Each line of the text with its word, definition and what the import does with it</source>
        <translation>Chaque ligne du texte, avec son mot, sa définition et ce que l’importation en fait</translation>
    </message>
    <message>
        <source>Word Texts (*.txt;*.tsv;*.csv)|*.txt;*.tsv;*.csv|All Files (*.*)|*.*</source>
        <translation>Textes de mots (*.txt;*.tsv;*.csv)|*.txt;*.tsv;*.csv|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Import Words From</source>
        <translation>Importer des mots depuis</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Le presse-papiers ne contient pas de texte.</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>le presse-papiers</translation>
    </message>
    <message>
        <source>The words cannot be read from %1: %2</source>
        <translation>Les mots ne peuvent pas être lus depuis %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than Import reads at once: import it in parts, or with lumo-wordlist.</source>
        <translation>%1 dépasse %2&#xa0;Mo, plus que ce que lit Importer en une fois&#xa0;: importez-le en plusieurs parties, ou avec lumo-wordlist.</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Entrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>To add: %1</source>
        <translation>À ajouter&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cut to fit: %1</source>
        <translation>À couper&#xa0;: %1</translation>
    </message>
    <message>
        <source>Already in the list: %1</source>
        <translation>Déjà dans la liste&#xa0;: %1</translation>
    </message>
    <message>
        <source>Repeated in the text: %1</source>
        <translation>En double dans le texte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Too long: %1</source>
        <translation>Trop longues&#xa0;: %1</translation>
    </message>
    <message>
        <source>With characters a list cannot store: %1</source>
        <translation>Avec des caractères qu’une liste ne peut pas enregistrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>No room in the list: %1</source>
        <translation>Plus de place dans la liste&#xa0;: %1</translation>
    </message>
    <message>
        <source>Other lines refused: %1</source>
        <translation>Autres lignes refusées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LetterKey</name>
    <message>
        <source>in the word</source>
        <translation>dans le mot</translation>
    </message>
    <message>
        <source>not in the word</source>
        <translation>pas dans le mot</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>%1 is being changed by another program; try again in a moment</source>
        <translation>%1 est en cours de modification par un autre programme&#xa0;; réessayez dans un instant</translation>
    </message>
</context>
<context>
    <name>PlayerCommands</name>
    <message>
        <source>Name of the new player:</source>
        <translation>Nom du nouveau joueur&#xa0;:</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <translation>Fichiers CSV (*.csv)|*.csv|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Records</source>
        <translation>Exporter l’historique</translation>
    </message>
    <message>
        <source>%1 has no missed words to practise.</source>
        <translation>%1 n’a aucun mot manqué à réviser.</translation>
    </message>
    <message>
        <source>%1 has one missed word to practise, and a game needs two words. Play on and try again later.</source>
        <translation>%1 n’a qu’un mot manqué à réviser, et une partie demande deux mots. Continuez à jouer et réessayez plus tard.</translation>
    </message>
    <message>
        <source>The records file %1 could not be written. Games not kept: %2.</source>
        <translation>Le fichier d’historique %1 n’a pas pu être écrit. Parties non enregistrées&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>A player&apos;s name cannot be empty.</source>
        <translation>Le nom d’un joueur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>A player&apos;s name can have at most %1 characters.</source>
        <translation>Le nom d’un joueur ne peut pas dépasser %1 caractères.</translation>
    </message>
    <message>
        <source>There is already a player called %1.</source>
        <translation>Il existe déjà un joueur nommé %1.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Save Word List as PDF</source>
        <translation>Enregistrer la liste de mots en PDF</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Enregistrer la fiche d’exercices en PDF</translation>
    </message>
    <message>
        <source>Save Answer Key as PDF</source>
        <translation>Enregistrer le corrigé en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <translation>Fichiers PDF (*.pdf)|*.pdf|Tous les fichiers (*.*)|*.*</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>RecentGamesChart</name>
    <message>
        <source>Chart of the last games</source>
        <translation>Graphique des dernières parties</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>Aucune partie jouée pour l’instant.</translation>
    </message>
    <message>
        <source>won, misses: %1</source>
        <translation>gagnée, erreurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdue</translation>
    </message>
    <message>
        <source>The last games, oldest first: %1 in all, %2 won, %3 lost.</source>
        <translation>Les dernières parties, de la plus ancienne à la plus récente&#xa0;: %1 en tout, %2 gagnées, %3 perdues.</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>The records file %1 could not be read (%2). It has been kept as %3, and a new records file has been started.</source>
        <translation>Le fichier d’historique %1 n’a pas pu être lu (%2). Il a été conservé sous le nom %3, et un nouveau fichier d’historique a été commencé.</translation>
    </message>
</context>
<context>
    <name>RecordsCsv</name>
    <message>
        <source>Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gagnée</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdue</translation>
    </message>
</context>
<context>
    <name>RecordsFormat</name>
    <message>
        <source>it is too large to be a records file</source>
        <translation>il est trop gros pour être un fichier d’historique</translation>
    </message>
    <message>
        <source>it is not a records file</source>
        <translation>ce n’est pas un fichier d’historique</translation>
    </message>
    <message>
        <source>it is of a version this program does not know</source>
        <translation>sa version est inconnue de ce programme</translation>
    </message>
    <message>
        <source>its players or games are missing</source>
        <translation>ses joueurs ou ses parties manquent</translation>
    </message>
    <message>
        <source>a player&apos;s name is damaged</source>
        <translation>le nom d’un joueur est endommagé</translation>
    </message>
    <message>
        <source>a game&apos;s entry is damaged</source>
        <translation>l’entrée d’une partie est endommagée</translation>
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
        <translation>MOT&#xa0;:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>DÉFINITION&#xa0;:</translation>
    </message>
    <message>
        <source>The word was %1.</source>
        <translation>Le mot était %1.</translation>
    </message>
</context>
<context>
    <name>RunError</name>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Bad file mode</source>
        <translation>Mode d’accès au fichier incorrect</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Fichier déjà ouvert</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d’entrée/sortie sur le périphérique</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Bad record length</source>
        <translation>Longueur d’enregistrement incorrecte</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Bad record number</source>
        <translation>Numéro d’enregistrement incorrect</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Can&apos;t rename with different drive</source>
        <translation>Impossible de renommer vers un autre lecteur</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d’accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Vous avez choisi Annuler.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l’application ou par l’objet</translation>
    </message>
</context>
<context>
    <name>SimpleCombo</name>
    <message>
        <source>No match</source>
        <translation>Aucune correspondance</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>SORRY !</source>
        <translation>PERDU&#xa0;!</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Vous avez perdu</translation>
    </message>
</context>
<context>
    <name>StatisticsForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur&#xa0;:</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>&amp;Word list:</source>
        <translation>&amp;Liste de mots&#xa0;:</translation>
    </message>
    <message>
        <source>Games played:</source>
        <translation>Parties jouées&#xa0;:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Gagnées&#xa0;:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perdues&#xa0;:</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>Série de victoires en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Best winning streak:</source>
        <translation>Meilleure série de victoires&#xa0;:</translation>
    </message>
    <message>
        <source>Average misses:</source>
        <translation>Moyenne d’erreurs&#xa0;:</translation>
    </message>
    <message>
        <source>Games with a hint:</source>
        <translation>Parties avec indice&#xa0;:</translation>
    </message>
    <message>
        <source>Words missed</source>
        <translation>Mots manqués</translation>
    </message>
    <message>
        <source>Words &amp;missed:</source>
        <translation>&amp;Mots manqués&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Last games:</source>
        <translation>&amp;Dernières parties&#xa0;:</translation>
    </message>
    <message>
        <source>Green: won, red: lost; the taller the bar, the more misses.</source>
        <translation>Vert&#xa0;: gagnée, rouge&#xa0;: perdue&#xa0;; plus la barre est haute, plus il y a d’erreurs.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>All lists</source>
        <translation>Toutes les listes</translation>
    </message>
    <message>
        <source>%1 on %2: %3 played, %4 won, %5 lost.</source>
        <translation>%1, %2&#xa0;: %3 parties jouées, %4 gagnées, %5 perdues.</translation>
    </message>
    <message>
        <source>Current winning streak: %1, best: %2. Average misses: %3. Games with a hint: %4.</source>
        <translation>Série de victoires en cours&#xa0;: %1, meilleure&#xa0;: %2. Moyenne d’erreurs&#xa0;: %3. Parties avec indice&#xa0;: %4.</translation>
    </message>
</context>
<context>
    <name>TwoPlayerCommands</name>
    <message>
        <source>Add &quot;%1&quot; to the word list %2?</source>
        <translation>Ajouter «&#xa0;%1&#xa0;» à la liste de mots %2&#xa0;?</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; and its hint to the word list %2?</source>
        <translation>Ajouter «&#xa0;%1&#xa0;» et son indice à la liste de mots %2&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TwoPlayerWord</name>
    <message>
        <source>Two Players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>&amp;Word to guess:</source>
        <translation>&amp;Mot à deviner&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Show the word</source>
        <translation>&amp;Afficher le mot</translation>
    </message>
    <message>
        <source>&amp;Hint (may be left empty):</source>
        <translation>&amp;Indice (facultatif)&#xa0;:</translation>
    </message>
    <message>
        <source>The other player looks away while you type. The word is not shown or spoken.</source>
        <translation>L’autre joueur détourne les yeux pendant que vous tapez. Le mot n’est ni affiché ni lu à voix haute.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Word to guess</source>
        <translation>Mot à deviner</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Type a word for the other player to guess.</source>
        <translation>Tapez un mot que l’autre joueur devra deviner.</translation>
    </message>
    <message>
        <source>The word has a character that a word list cannot store.</source>
        <translation>Le mot contient un caractère qu’une liste de mots ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>The word is too long: a word may have at most 11 characters.</source>
        <translation>Le mot est trop long&#xa0;: un mot ne peut pas dépasser 11 caractères.</translation>
    </message>
    <message>
        <source>The word must have at least one letter to guess.</source>
        <translation>Le mot doit contenir au moins une lettre à deviner.</translation>
    </message>
    <message>
        <source>The hint has a character that a word list cannot store.</source>
        <translation>L’indice contient un caractère qu’une liste de mots ne peut pas enregistrer.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Welcome to Lumo Hangman</source>
        <translation>Bienvenue dans Lumo Hangman</translation>
    </message>
    <message>
        <source>Welcome to Lumo Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Bienvenue dans Lumo Hangman&#xa0;! Pour commencer, ouvrez une liste de mots. Choisissez une option ci-dessous.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Ouvrir la liste d’exemple, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Choisir une liste à ouvrir</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Créer une nouvelle liste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome - </source>
        <translation>Bienvenue - </translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>The word list is full: the game reads no more than %1 words, so the word was not added</source>
        <translation>La liste de mots est pleine&#xa0;: le jeu ne lit pas plus de %1 mots, le mot n’a donc pas été ajouté</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>No word</source>
        <translation>Aucun mot</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>letter</source>
        <translation>lettre</translation>
    </message>
    <message>
        <source>letters</source>
        <translation>lettres</translation>
    </message>
</context>
<context>
    <name>WordSheet</name>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Fiche d’exercices</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Corrigé</translation>
    </message>
</context>
</TS>
