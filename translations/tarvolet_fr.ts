<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Author</name>
    <message>
        <source>Tarvolet is free software under the MIT licence. You may use, copy, change, merge, publish, distribute, sublicense and sell it, also bundled with other products, as long as the copyright notice and the licence below go with every copy.

Please mail problems, suggestions and questions to the address shown above.

****************************************

DISCLAIMER
Tarvolet comes without warranty of any kind, and its authors are not liable for any damage arising from its use. The English text of the licence below is the binding one.</source>
        <translation>Tarvolet est un logiciel libre sous licence MIT. Vous pouvez l’utiliser, le copier, le modifier, le fusionner, le publier, le distribuer, le sous-licencier et le vendre, y compris avec d’autres produits, à condition que l’avis de copyright et la licence ci-dessous accompagnent chaque copie.

Envoyez vos problèmes, suggestions et questions à l’adresse indiquée ci-dessus.

****************************************

NON-RESPONSABILITÉ
Tarvolet est fourni sans garantie d’aucune sorte, et ses auteurs ne sont responsables d’aucun dommage résultant de son utilisation. Seul le texte anglais de la licence ci-dessous fait foi.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Illegal command line format. Format MUST be in the format of &lt;program name&gt; /c&lt;config file name&gt;</source>
        <translation>Ligne de commande incorrecte. Elle DOIT être de la forme &lt;nom du programme&gt; /c&lt;nom du fichier de configuration&gt;</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for %2 (%3)</source>
        <translation>valeur « %1 » invalide pour %2 (%3)</translation>
    </message>
    <message>
        <source>error, warning, information or confirmation</source>
        <translation>error, warning, information ou confirmation</translation>
    </message>
    <message>
        <source>words of YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, or ALL</source>
        <translation>mots parmi YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, ou ALL</translation>
    </message>
    <message>
        <source>whole minutes from 0 to 1440</source>
        <translation>minutes entières de 0 à 1440</translation>
    </message>
    <message>
        <source>a clock time such as 14:30</source>
        <translation>une heure telle que 14:30</translation>
    </message>
    <message>
        <source>whole seconds from 1 to 86400</source>
        <translation>secondes entières de 1 à 86400</translation>
    </message>
    <message>
        <source>show TEXT in a message box; ^ starts a new line</source>
        <translation>afficher TEXT dans une boîte de message ; ^ commence une nouvelle ligne</translation>
    </message>
    <message>
        <source>show the text of FILE (UTF-8; - for standard input) as it stands, ^ included; at most 65536 characters</source>
        <translation>afficher le texte de FILE (UTF-8 ; - pour l’entrée standard) tel quel, ^ compris ; 65536 caractères au plus</translation>
    </message>
    <message>
        <source>error, warning, information (default) or confirmation</source>
        <translation>error, warning, information (par défaut) ou confirmation</translation>
    </message>
    <message>
        <source>buttons of the box, as in a .cfg file: YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN; ALL for all, &quot;&quot; for none; default OK</source>
        <translation>boutons de la boîte, comme dans un fichier .cfg : YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN ; ALL pour tous, &quot;&quot; pour aucun ; OK par défaut</translation>
    </message>
    <message>
        <source>show the box after 0 to 1440 minutes</source>
        <translation>afficher la boîte après 0 à 1440 minutes</translation>
    </message>
    <message>
        <source>show the box at a clock time of today, such as 14:30</source>
        <translation>afficher la boîte aujourd’hui à une heure telle que 14:30</translation>
    </message>
    <message>
        <source>the caption of the box instead of its kind&apos;s word</source>
        <translation>le titre de la boîte au lieu du mot de son type</translation>
    </message>
    <message>
        <source>close the box by itself after 1 to 86400 seconds, printing nothing; exit status 9</source>
        <translation>fermer la boîte d’elle-même après 1 à 86400 secondes, sans rien écrire ; code de sortie 9</translation>
    </message>
    <message>
        <source>exit status 0 for YES, OK, RETRY and ALL, 1 for NO, CANCEL, ABORT, IGNORE and the close box</source>
        <translation>code de sortie 0 pour YES, OK, RETRY et ALL, 1 pour NO, CANCEL, ABORT, IGNORE et la case de fermeture</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>--check cannot be used with other options</source>
        <translation>--check ne peut pas être combiné à d’autres options</translation>
    </message>
    <message>
        <source>option &apos;--text&apos; is missing</source>
        <translation>option « --text » manquante</translation>
    </message>
    <message>
        <source>--text and --text-file cannot be used together</source>
        <translation>--text et --text-file ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>--in and --at cannot be used together</source>
        <translation>--in et --at ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l’option « %1 » ne prend pas de valeur</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’option « %1 » demande une valeur</translation>
    </message>
    <message>
        <source>the text of %1 is longer than %2 characters</source>
        <translation>le texte de %1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l’entrée standard</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Usage: message-classic

Opens the window to compose a message; other arguments are ignored.

  -h, --help       show this help and exit
  -V, --version    show the version and exit
</source>
        <translation>Usage : message-classic

Ouvre la fenêtre où composer un message ; les autres arguments sont ignorés.

  -h, --help       afficher cette aide et quitter
  -V, --version    afficher la version et quitter
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>whole minutes from 0 to 10080</source>
        <translation>minutes entières de 0 à 10080</translation>
    </message>
    <message>
        <source>a process id from --list, or all</source>
        <translation>un numéro de processus donné par --list, ou all</translation>
    </message>
    <message>
        <source>--all-sessions must be the first option</source>
        <translation>--all-sessions doit être la première option</translation>
    </message>
    <message>
        <source>show the box at most once for this user: a run of the same message after it shows nothing, exit status 0</source>
        <translation>afficher la boîte au plus une fois pour cet utilisateur : une exécution ultérieure du même message n’affiche rien, code de sortie 0</translation>
    </message>
    <message>
        <source>show nothing when the box would appear more than MINS minutes (0 to 10080) after its moment (the machine slept, the clock jumped)</source>
        <translation>ne rien afficher si la boîte devait apparaître plus de MINS minutes (0 à 10080) après l’heure prévue (la machine était en veille, l’horloge a sauté)</translation>
    </message>
    <message>
        <source>list your messages that wait or show: process id, when due, kind, and the file or the text&apos;s first line</source>
        <translation>lister vos messages en attente ou affichés : numéro de processus, échéance, type, et le fichier ou la première ligne du texte</translation>
    </message>
    <message>
        <source>end the waiting message of process ID from --list, or all of them; a cancelled run ends with exit status 10</source>
        <translation>terminer le message en attente du processus ID donné par --list, ou tous ; une exécution annulée se termine avec le code de sortie 10</translation>
    </message>
    <message>
        <source>first, before a /c or direct form: show the box in every active graphical session as its user (root only); one line per session: user, session, display, outcome; before --list or --cancel: every logged-in user&apos;s messages</source>
        <translation>en premier, avant /c ou la forme directe : afficher la boîte dans chaque session graphique active, sous son utilisateur (root seulement) ; une ligne par session : utilisateur, session, affichage, résultat ; avant --list ou --cancel : les messages de tous les utilisateurs connectés</translation>
    </message>
    <message>
        <source>%1 cannot be used with other options</source>
        <translation>%1 ne peut pas être utilisé avec d’autres options</translation>
    </message>
    <message>
        <source>--all-sessions must be run as root</source>
        <translation>--all-sessions doit être lancé en tant que root</translation>
    </message>
    <message>
        <source>logind does not answer: %1</source>
        <translation>logind ne répond pas : %1</translation>
    </message>
    <message>
        <source>no active graphical session was found</source>
        <translation>aucune session graphique active n’a été trouvée</translation>
    </message>
    <message>
        <source>--all-sessions needs logind, which this system does not have</source>
        <translation>--all-sessions a besoin de logind, absent de ce système</translation>
    </message>
    <message>
        <source>no waiting message of process %1</source>
        <translation>aucun message en attente pour le processus %1</translation>
    </message>
    <message>
        <source>process %1 is not a waiting message of this user: left alone</source>
        <translation>le processus %1 n’est pas un message en attente de cet utilisateur : laissé tel quel</translation>
    </message>
    <message>
        <source>process %1 did not end within %2 seconds</source>
        <translation>le processus %1 ne s’est pas terminé dans les %2 secondes</translation>
    </message>
    <message>
        <source>--all-sessions needs a direct form, /c&lt;config file&gt;, --list or --cancel after it</source>
        <translation>--all-sessions doit être suivi de la forme directe, de /c&lt;fichier de configuration&gt;, de --list ou de --cancel</translation>
    </message>
    <message>
        <source>cannot look for waiting messages: %1</source>
        <translation>impossible de chercher les messages en attente : %1</translation>
    </message>
    <message>
        <source>cannot look for waiting messages of %1: %2</source>
        <translation>impossible de chercher les messages en attente de %1 : %2</translation>
    </message>
    <message>
        <source>a local date and time in one argument, such as --until &apos;2027-01-31 18:00&apos;</source>
        <translation>une date et une heure locales en un seul argument, par exemple --until &apos;2027-01-31 18:00&apos;</translation>
    </message>
    <message>
        <source>show nothing after this local time, in one argument, such as &apos;2027-01-31 18:00&apos;</source>
        <translation>ne rien afficher après cette heure locale, en un seul argument, par exemple &apos;2027-01-31 18:00&apos;</translation>
    </message>
    <message>
        <source>read a .cfg file as /c would, show nothing, and print when its box would show, and a warning for each value read otherwise than probably meant; exit status as /c would end, or 12 for warnings alone</source>
        <translation>lire un fichier .cfg comme /c, ne rien afficher, et écrire quand sa boîte s’afficherait, et un avertissement pour chaque valeur lue sans doute autrement que prévu ; code de sortie comme /c, ou 12 pour de seuls avertissements</translation>
    </message>
    <message>
        <source>with --check or --list: print one JSON object per line instead, for scripts; the same exit status</source>
        <translation>avec --check ou --list : écrire plutôt un objet JSON par ligne, pour les scripts ; même code de sortie</translation>
    </message>
    <message>
        <source>--json works only with %1</source>
        <translation>--json ne s’emploie qu’avec %1</translation>
    </message>
    <message>
        <source>Usage: message [/c&lt;config file&gt;]
       message --text TEXT | --text-file FILE [--type TYPE] [--buttons WORDS]
               [--in MINUTES | --at TIME] [--title TEXT] [--timeout SECONDS]
               [--question] [--once] [--until &apos;DATE TIME&apos;] [--max-late MINS]
       message --check FILE [--json]
       message --list [--json] | --cancel ID|all
       message --all-sessions /c&lt;config file&gt; | --text TEXT ...

Without arguments, opens the window to compose a message.

  /c&lt;config file&gt;    show the message saved in a .cfg file, without the window
</source>
        <translation>Usage : message [/c&lt;fichier de configuration&gt;]
        message --text TEXT | --text-file FILE [--type TYPE]
                [--buttons WORDS] [--in MINUTES | --at TIME] [--title TEXT]
                [--timeout SECONDS] [--question] [--once]
                [--until &apos;DATE TIME&apos;] [--max-late MINS]
        message --check FILE [--json]
        message --list [--json] | --cancel ID|all
        message --all-sessions /c&lt;config file&gt; | --text TEXT ...

Sans argument, ouvre la fenêtre où composer un message.

  /c&lt;fichier&gt;        afficher le message enregistré dans un fichier .cfg, sans
                     la fenêtre
</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Display message right away</source>
        <translation>Afficher le message tout de suite</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
</context>
<context>
    <name>ConfigCheck</name>
    <message>
        <source>the box shows at once</source>
        <translation>la boîte s’affiche aussitôt</translation>
    </message>
    <message>
        <source>the box shows at every run</source>
        <translation>la boîte s’affiche à chaque lancement</translation>
    </message>
    <message>
        <source>%1=%2 is not TRUE or FALSE: read as FALSE, %3</source>
        <translation>%1=%2 n’est ni TRUE ni FALSE : lu comme FALSE, %3</translation>
    </message>
    <message>
        <source>no buttons</source>
        <translation>aucun bouton</translation>
    </message>
    <message>
        <source>the buttons %1</source>
        <translation>les boutons %1</translation>
    </message>
    <message>
        <source>Buttons=%1: button words count only in capitals, not as %2: read as %3</source>
        <translation>Buttons=%1 : les mots des boutons ne comptent qu’en majuscules, pas sous la forme %2 : lu comme %3</translation>
    </message>
    <message>
        <source>Buttons=%1: %2 is no button word (YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, or ALL alone): read as %3</source>
        <translation>Buttons=%1 : %2 n’est pas un mot de bouton (YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, ou ALL seul) : lu comme %3</translation>
    </message>
    <message>
        <source>Time=%1 is less than 0 minutes: read as 0, the box shows at once</source>
        <translation>Time=%1 est inférieur à 0 minute : lu comme 0, la boîte s’affiche aussitôt</translation>
    </message>
    <message>
        <source>Time=%1 is more than %2 minutes: read as %2, the box shows %2 minutes after the start</source>
        <translation>Time=%1 dépasse %2 minutes : lu comme %2, la boîte s’affiche %2 minutes après le lancement</translation>
    </message>
    <message>
        <source>%1=%2 is no key of [%3]: ignored; the keys are %4</source>
        <translation>%1=%2 n’est pas une clé de [%3] : ignorée ; les clés sont %4</translation>
    </message>
    <message>
        <source>%1=%2 is given again: ignored, the first %3=%4 counts</source>
        <translation>%1=%2 est donné une seconde fois : ignoré, le premier %3=%4 compte</translation>
    </message>
    <message>
        <source>%1 is given again: its lines are ignored, the first %1 counts</source>
        <translation>%1 est donné une seconde fois : ses lignes sont ignorées, la première section %1 compte</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>File %1 does not exist.</source>
        <translation>Le fichier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>Type Of message is incorrect. Never modify the config file manually!</source>
        <translation>Le type de message est incorrect. Ne modifiez jamais le fichier de configuration à la main !</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid timeout (0 to %2 seconds)</source>
        <translation>« %1 » n’est pas un délai valide (0 à %2 secondes)</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>%1 is not a message config file (not a regular file, or larger than 1 MiB)</source>
        <translation>%1 n’est pas un fichier de configuration de message (pas un fichier ordinaire, ou plus de 1 Mio)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>: a message config file may not be larger than 1 MiB</source>
        <translation> : un fichier de configuration de message ne peut dépasser 1 Mio</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>« %1 » n’est pas une heure valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time (YYYY-MM-DD HH:MM)</source>
        <translation>« %1 » n’est pas une date et une heure valides (AAAA-MM-JJ HH:MM)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number of minutes (0 to %2)</source>
        <translation>« %1 » n’est pas un nombre de minutes valide (0 à %2)</translation>
    </message>
</context>
<context>
    <name>ConfigFileDialog</name>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
Le chemin n’existe pas.
Vérifiez le chemin et réessayez.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>no usable display: cannot open X display %1</source>
        <translation>aucun écran utilisable : impossible d’ouvrir l’écran X %1</translation>
    </message>
    <message>
        <source>no usable display: XDG_RUNTIME_DIR is not set, which holds Wayland display %1</source>
        <translation>aucun écran utilisable : XDG_RUNTIME_DIR, qui contient l’écran Wayland %1, n’est pas défini</translation>
    </message>
    <message>
        <source>no usable display: cannot connect to Wayland display %1</source>
        <translation>aucun écran utilisable : connexion impossible à l’écran Wayland %1</translation>
    </message>
    <message>
        <source>no usable display: the Qt platform plugin &apos;%1&apos; is not installed</source>
        <translation>aucun écran utilisable : le greffon de plateforme Qt « %1 » n’est pas installé</translation>
    </message>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <translation>aucun écran (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>no usable display: QT_QPA_PLATFORM names no platform</source>
        <translation>aucun écran utilisable : QT_QPA_PLATFORM ne nomme aucune plateforme</translation>
    </message>
    <message>
        <source>no usable display: the Qt platform plugin &apos;%1&apos; cannot show a window</source>
        <translation>aucun écran utilisable : le greffon de plateforme Qt « %1 » ne peut afficher de fenêtre</translation>
    </message>
    <message>
        <source>no display (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>aucun écran (DISPLAY et WAYLAND_DISPLAY ne sont pas définis)</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>We also make custom versions of Tarvolet for organisations with needs of their own. Write to the address above and tell us what you have in mind.</source>
        <translation>Nous réalisons aussi des versions de Tarvolet sur mesure pour les organisations aux besoins particuliers. Écrivez-nous à l’adresse ci-dessus pour nous dire ce que vous envisagez.</translation>
    </message>
    <message>
        <source>Visit our web site for news about Tarvolet and for our other free programs.</source>
        <translation>Visitez notre site web pour les nouvelles de Tarvolet et nos autres programmes gratuits.</translation>
    </message>
    <message>
        <source>Thank you for using Tarvolet Lite, the free edition of Tarvolet. Our other edition, Tarvolet Classic, composes one-line messages in its window only, without .cfg files. Visit our web site to learn more, or send your ideas to:</source>
        <translation>Merci d’utiliser Tarvolet Lite, l’édition gratuite de Tarvolet. Notre autre édition, Tarvolet Classic, compose des messages d’une ligne dans sa fenêtre seulement, sans fichiers .cfg. Visitez notre site web pour en savoir plus, ou envoyez vos idées à :</translation>
    </message>
    <message>
        <source>Network administrators: our other edition, Tarvolet Classic, reads no .cfg file, so login scripts use Tarvolet Lite. Both are on our web site; see Help | About Tarvolet.</source>
        <translation>Administrateurs réseau : notre autre édition, Tarvolet Classic, ne lit aucun fichier .cfg ; les scripts de connexion emploient donc Tarvolet Lite. Les deux sont sur notre site web ; voir Aide | À propos de Tarvolet.</translation>
    </message>
    <message>
        <source>%1, MIT licence</source>
        <translation>%1, licence MIT</translation>
    </message>
    <message>
        <source>Tarvolet Lite is free software under the MIT licence. You may use, copy, change, merge, publish, distribute, sublicense and sell it, also bundled with other products, as long as the copyright notice and the licence below go with every copy.

Tarvolet Lite comes without warranty of any kind, and its authors are not liable for any damage arising from its use.

The English text of the licence below is the binding one.</source>
        <translation>Tarvolet Lite est un logiciel libre sous licence MIT. Vous pouvez l’utiliser, le copier, le modifier, le fusionner, le publier, le distribuer, le sous-licencier et le vendre, y compris avec d’autres produits, à condition que l’avis de copyright et la licence ci-dessous accompagnent chaque copie.

Tarvolet Lite est fourni sans garantie d’aucune sorte, et ses auteurs ne sont responsables d’aucun dommage résultant de son utilisation.

Seul le texte anglais de la licence ci-dessous fait foi.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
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
        <source>&amp;Abort</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation>Oui à to&amp;ut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>Prévu à %1</translation>
    </message>
</context>
<context>
    <name>RunFolders</name>
    <message>
        <source>%1: the run is neither listed nor kept from running twice</source>
        <translation>%1 : l’exécution n’est ni listée ni protégée contre un double lancement</translation>
    </message>
    <message>
        <source>%1: the run is not listed</source>
        <translation>%1 : l’exécution n’est pas listée</translation>
    </message>
    <message>
        <source>%1: the run is not kept from running twice</source>
        <translation>%1 : l’exécution n’est pas protégée contre un double lancement</translation>
    </message>
    <message>
        <source>%1: the run keeps no Once record</source>
        <translation>%1 : l’exécution ne garde aucune trace Once</translation>
    </message>
    <message>
        <source>the Once record cannot be made in %1: %2</source>
        <translation>la trace Once ne peut pas être créée dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 est ouvert aux autres utilisateurs</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR n’est pas défini</translation>
    </message>
</context>
<context>
    <name>classic::TfrmAbout</name>
    <message>
        <source>About Tarvolet</source>
        <translation>À propos de Tarvolet</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>Goto my Home Page</source>
        <translation>Aller à ma page d’accueil</translation>
    </message>
    <message>
        <source>Terms of use and disclaimer</source>
        <translation>Conditions d’utilisation et exclusion de garantie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>classic::TfrmMain</name>
    <message>
        <source>&amp;Message Text:</source>
        <translation>Texte du &amp;message :</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>Afficher un message texte</translation>
    </message>
    <message>
        <source>( ^ = new line )</source>
        <translation>( ^ = nouvelle ligne )</translation>
    </message>
    <message>
        <source>Text to display in the message (use ^ to indicate a new line)</source>
        <translation>Texte à afficher dans le message (^ commence une nouvelle ligne)</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Texte du message</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>Type de message</translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation>Message d’&amp;erreur</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>Afficher le message comme une erreur</translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation>Message d’a&amp;vertissement</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>Afficher le message comme un avertissement</translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation>Message d’in&amp;formation</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>Afficher le message comme une information</translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation>Message de &amp;confirmation</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>Afficher le message comme une question</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>Image du message d’erreur</translation>
    </message>
    <message>
        <source>Error icon</source>
        <translation>Icône d’erreur</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>Image du message d’avertissement</translation>
    </message>
    <message>
        <source>Warning icon</source>
        <translation>Icône d’avertissement</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>Image du message d’information</translation>
    </message>
    <message>
        <source>Information icon</source>
        <translation>Icône d’information</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>Image du message de confirmation</translation>
    </message>
    <message>
        <source>Confirmation icon</source>
        <translation>Icône de confirmation</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>Délai avant l’affichage</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>Minutes avant l’affichage :</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>Quand (en minutes) afficher le message</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 minute</translation>
    </message>
    <message>
        <source>Minutes until display</source>
        <translation>Minutes avant l’affichage</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>Afficher le message à :</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>Afficher le message à l’heure indiquée</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>Afficher le message à</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>Afficher des boutons</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Masquer les boutons</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>N’afficher aucun bouton dans le message</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>Afficher les boutons :</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>Boutons du message</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>O&amp;ui</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>Afficher le bouton « Oui »</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>Afficher le bouton « Non »</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>Afficher le bouton « OK »</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>Afficher le bouton « Annuler »</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>Afficher le bouton « Aide »</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>Afficher le bouton « Tout »</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>Afficher le bouton « Réessayer »</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>Afficher le bouton « Abandonner »</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>Afficher le bouton « Ignorer »</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>TOUS les boutons</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>Afficher TOUS les boutons possibles</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation>Valider les options choisies</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>Aperçu de la boîte de message</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;ler</translation>
    </message>
    <message>
        <source>Cancel options made and close Tarvolet</source>
        <translation>Abandonner les options et fermer Tarvolet</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À propo&amp;s</translation>
    </message>
    <message>
        <source>About Tarvolet</source>
        <translation>À propos de Tarvolet</translation>
    </message>
</context>
<context>
    <name>lite::TfrmAbout</name>
    <message>
        <source>About Tarvolet Lite</source>
        <translation>À propos de Tarvolet Lite</translation>
    </message>
    <message>
        <source>Support email</source>
        <translation>E-mail d’assistance</translation>
    </message>
    <message>
        <source>Company website</source>
        <translation>Site web de l’éditeur</translation>
    </message>
    <message>
        <source>Suggestion email</source>
        <translation>E-mail pour vos suggestions</translation>
    </message>
    <message>
        <source>Visit company website</source>
        <translation>Visiter le site web de l’éditeur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Software Disclaimer</source>
        <translation>Exclusion de garantie du logiciel</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Exclusion de garantie</translation>
    </message>
</context>
<context>
    <name>lite::TfrmCFGFile</name>
    <message>
        <source>How to use .CFG file?</source>
        <translation>Comment utiliser un fichier .CFG ?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Login Script</source>
        <translation>Script de connexion</translation>
    </message>
    <message>
        <source>Tarvolet Lite is supported in both Novell and NT login scripts.</source>
        <translation>Tarvolet Lite fonctionne dans les scripts de connexion Novell et NT.</translation>
    </message>
    <message>
        <source>1. Create and configure your message</source>
        <translation>1. Créez et configurez votre message</translation>
    </message>
    <message>
        <source>2. Click on the &lt;Save&gt; button</source>
        <translation>2. Cliquez sur le bouton &lt;Enregistrer&gt;</translation>
    </message>
    <message>
        <source>3. Save the .CFG file to a shared network drive</source>
        <translation>3. Enregistrez le fichier .CFG sur un lecteur réseau partagé</translation>
    </message>
    <message>
        <source>4. Copy the message.exe file to a shared network drive</source>
        <translation>4. Copiez message.exe sur un lecteur réseau partagé</translation>
    </message>
    <message>
        <source>5. Add the following to the users login script:</source>
        <translation>5. Ajoutez ceci au script de connexion des utilisateurs :</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>(Novell users add a # as the first character)</source>
        <translation>(sous Novell, ajoutez un # en premier caractère)</translation>
    </message>
    <message>
        <source>Windows Startup</source>
        <translation>Démarrage de Windows</translation>
    </message>
    <message>
        <source>If you would like to display a message during the startup of Windows, follow these instructions:</source>
        <translation>Pour afficher un message au démarrage de Windows, procédez ainsi :</translation>
    </message>
    <message>
        <source>3. Save the .CFG file to a location on the hard drive</source>
        <translation>3. Enregistrez le fichier .CFG sur le disque dur</translation>
    </message>
    <message>
        <source>4. Copy the message.exe file to the same location</source>
        <translation>4. Copiez message.exe au même endroit</translation>
    </message>
    <message>
        <source>5. Create a shortcut to message.exe</source>
        <translation>5. Créez un raccourci vers message.exe</translation>
    </message>
    <message>
        <source>6. Right-click on that shortcut and choose properties</source>
        <translation>6. Cliquez droit sur ce raccourci, puis Propriétés</translation>
    </message>
    <message>
        <source>7. In the Target section, add /cmsg.cfg</source>
        <translation>7. Dans le champ Cible, ajoutez /cmsg.cfg</translation>
    </message>
    <message>
        <source>8. Click &lt;OK&gt; to save the changes made</source>
        <translation>8. Cliquez sur &lt;OK&gt; pour enregistrer les modifications</translation>
    </message>
    <message>
        <source>9. Right-click on the Start Menu and choose Open</source>
        <translation>9. Cliquez droit sur le menu Démarrer, puis Ouvrir</translation>
    </message>
    <message>
        <source>10. Navigate through Programs | StartUp</source>
        <translation>10. Allez dans Programmes | Démarrage</translation>
    </message>
    <message>
        <source>11. Copy your newly modified shortcut into this StartUp folder</source>
        <translation>11. Copiez le raccourci modifié dans ce dossier Démarrage</translation>
    </message>
    <message>
        <source>&lt;Load&gt; Button</source>
        <translation>Bouton &lt;Charger&gt;</translation>
    </message>
    <message>
        <source>Using the &lt;Load&gt; button within this program is the easiest way to load a message.</source>
        <translation>Le bouton &lt;Charger&gt; de ce programme est le moyen le plus simple de charger un message.</translation>
    </message>
    <message>
        <source>4. Click on the &lt;Load&gt; button</source>
        <translation>4. Cliquez sur le bouton &lt;Charger&gt;</translation>
    </message>
    <message>
        <source>5. Select the .CFG file you saved previously</source>
        <translation>5. Choisissez le fichier .CFG enregistré auparavant</translation>
    </message>
    <message>
        <source>6. Now your message is loaded and you can click &lt;OK&gt; to launch it</source>
        <translation>6. Le message est chargé ; cliquez sur &lt;OK&gt; pour le lancer</translation>
    </message>
    <message>
        <source>To show a message on a Linux desktop, save it with &lt;Save&gt; to a full path, such as /srv/shared/msg.cfg, then run it in one of these ways:</source>
        <translation>Enregistrez le message avec &lt;Enregistrer&gt; sous un chemin complet comme /srv/shared/msg.cfg, puis lancez-le ainsi :</translation>
    </message>
    <message>
        <source>At login, for all users: an entry in /etc/xdg/autostart/ with</source>
        <translation>À la connexion, pour tous : une entrée dans /etc/xdg/autostart/ avec</translation>
    </message>
    <message>
        <source>Or the session&apos;s login script, such as ~/.xprofile:</source>
        <translation>Ou le script de connexion de la session, tel que ~/.xprofile :</translation>
    </message>
    <message>
        <source>A systemd user unit (~/.config/systemd/user/msg.service):</source>
        <translation>Une unité utilisateur systemd (~/.config/systemd/user/msg.service) :</translation>
    </message>
    <message>
        <source>Exit codes a script can test:</source>
        <translation>Codes de sortie qu’un script peut tester :</translation>
    </message>
    <message>
        <source>0 shown and closed, 2 command line not understood,</source>
        <translation>0 affiché et fermé, 2 ligne de commande incomprise,</translation>
    </message>
    <message>
        <source>3 no such file, 4 bad Type, 5 bad Time, 6 no display,</source>
        <translation>3 fichier absent, 4 Type invalide, 5 Time invalide, 6 pas d’écran,</translation>
    </message>
    <message>
        <source>7 file not readable, 8 no message file</source>
        <translation>7 fichier illisible, 8 pas un fichier de message</translation>
    </message>
    <message>
        <source>Things to remember:</source>
        <translation>À retenir :</translation>
    </message>
    <message>
        <source>* There is a space between message.exe and /c</source>
        <translation>* Il y a une espace entre message.exe et /c</translation>
    </message>
    <message>
        <source>* It is probably best to use UNC with network drives</source>
        <translation>* Sur les lecteurs réseau, mieux vaut utiliser des chemins UNC</translation>
    </message>
    <message>
        <source>* If any of the paths contain LFN, they should be wrapped within &quot; &quot;</source>
        <translation>* Un chemin à noms longs doit être entouré de &quot; &quot;</translation>
    </message>
    <message>
        <source>A .cfg file may also hold Title, Timeout, Once, Until and MaxLate; see man message.</source>
        <translation>Un fichier .cfg peut aussi contenir Title, Timeout, Once, Until et MaxLate ; voir man message.</translation>
    </message>
</context>
<context>
    <name>lite::TfrmCopyright</name>
    <message>
        <source>Disclaimer</source>
        <translation>Exclusion de garantie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>lite::TfrmMain</name>
    <message>
        <source>Message Text</source>
        <translation>Texte du message</translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation>Texte du &amp;message :</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>Afficher un message texte</translation>
    </message>
    <message>
        <source>( Enter = new line )</source>
        <translation>( Entrée = nouvelle ligne )</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Texte du message</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>Type de message</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Message d’erreur</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>Afficher le message comme une erreur</translation>
    </message>
    <message>
        <source>Warning Message</source>
        <translation>Message d’avertissement</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>Afficher le message comme un avertissement</translation>
    </message>
    <message>
        <source>Informational Message</source>
        <translation>Message d’information</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>Afficher le message comme une information</translation>
    </message>
    <message>
        <source>Confirmation Message</source>
        <translation>Message de confirmation</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>Afficher le message comme une question</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>Image du message d’erreur</translation>
    </message>
    <message>
        <source>Error icon</source>
        <translation>Icône d’erreur</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>Image du message d’avertissement</translation>
    </message>
    <message>
        <source>Warning icon</source>
        <translation>Icône d’avertissement</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>Image du message d’information</translation>
    </message>
    <message>
        <source>Information icon</source>
        <translation>Icône d’information</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>Image du message de confirmation</translation>
    </message>
    <message>
        <source>Confirmation icon</source>
        <translation>Icône de confirmation</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>Afficher des boutons</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Masquer les boutons</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>N’afficher aucun bouton dans le message</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>Afficher les boutons :</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>Boutons du message</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>O&amp;ui</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>Afficher le bouton « Oui »</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>Afficher le bouton « Non »</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>Afficher le bouton « OK »</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>Annul&amp;er</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>Afficher le bouton « Annuler »</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>Afficher le bouton « Aide »</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>Afficher le bouton « Tout »</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>Afficher le bouton « Réessayer »</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>Afficher le bouton « Abandonner »</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>Afficher le bouton « Ignorer »</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>TOUS les boutons</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>Afficher TOUS les boutons possibles</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>Délai avant l’affichage</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>Minutes avant l’affichage :</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>Quand (en minutes) afficher le message</translation>
    </message>
    <message>
        <source>Minutes until display</source>
        <translation>Minutes avant l’affichage</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 minute</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>Afficher le message à l’heure indiquée</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>Afficher le message à</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>Afficher le message à :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation>Valider les options choisies</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;ler</translation>
    </message>
    <message>
        <source>Cancel options made and close Tarvolet</source>
        <translation>Abandonner les options et fermer Tarvolet</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À propo&amp;s</translation>
    </message>
    <message>
        <source>About Tarvolet Lite</source>
        <translation>À propos de Tarvolet Lite</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>Aperçu de la boîte de message</translation>
    </message>
    <message>
        <source>Loa&amp;d...</source>
        <translation>&amp;Charger...</translation>
    </message>
    <message>
        <source>Load config file</source>
        <translation>Charger un fichier de configuration</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>Enre&amp;gistrer...</translation>
    </message>
    <message>
        <source>Save config file for command line use</source>
        <translation>Enregistrer un fichier de configuration pour la ligne de commande</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load Config File...</source>
        <translation>&amp;Charger un fichier de configuration...</translation>
    </message>
    <message>
        <source>&amp;Save Config File...</source>
        <translation>Enregi&amp;strer un fichier de configuration...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;How to use .CFG File...</source>
        <translation>&amp;Comment utiliser un fichier .CFG...</translation>
    </message>
    <message>
        <source>&amp;About Tarvolet...</source>
        <translation>À pr&amp;opos de Tarvolet...</translation>
    </message>
    <message>
        <source>Load Tarvolet Config File</source>
        <translation>Charger un fichier de configuration Tarvolet</translation>
    </message>
    <message>
        <source>Config Files (*.cfg)</source>
        <translation>Fichiers de configuration (*.cfg)</translation>
    </message>
    <message>
        <source>Save Tarvolet Config File</source>
        <translation>Enregistrer un fichier de configuration Tarvolet</translation>
    </message>
    <message>
        <source>Message Config File (*.cfg)</source>
        <translation>Fichier de configuration de message (*.cfg)</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minute</translation>
    </message>
</context>
<context>
    <name>widgets::CountdownLabel</name>
    <message>
        <source>Closes in 1 second</source>
        <translation>Se ferme dans 1 seconde</translation>
    </message>
    <message>
        <source>Closes in %1 seconds</source>
        <translation>Se ferme dans %1 secondes</translation>
    </message>
    <message>
        <source>Closes in %1:%2</source>
        <translation>Se ferme dans %1:%2</translation>
    </message>
    <message>
        <source>Closes in %1:%2:%3</source>
        <translation>Se ferme dans %1:%2:%3</translation>
    </message>
</context>
</TS>
