<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Author</name>
    <message>
        <source>Tarvolet is free software under the MIT licence. You may use, copy, change, merge, publish, distribute, sublicense and sell it, also bundled with other products, as long as the copyright notice and the licence below go with every copy.

Please mail problems, suggestions and questions to the address shown above.

****************************************

DISCLAIMER
Tarvolet comes without warranty of any kind, and its authors are not liable for any damage arising from its use. The English text of the licence below is the binding one.</source>
        <translation>Tarvolet es software libre bajo la licencia MIT. Puede usarlo, copiarlo, modificarlo, fusionarlo, publicarlo, distribuirlo, sublicenciarlo y venderlo, también junto con otros productos, siempre que el aviso de copyright y la licencia que figura abajo acompañen a cada copia.

Envíe sus problemas, sugerencias y preguntas a la dirección indicada arriba.

****************************************

EXENCIÓN DE RESPONSABILIDAD
Tarvolet se proporciona sin garantía de ningún tipo, y sus autores no son responsables de ningún daño derivado de su uso. Solo el texto en inglés de la licencia que figura abajo es vinculante.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Illegal command line format. Format MUST be in the format of &lt;program name&gt; /c&lt;config file name&gt;</source>
        <translation>Línea de órdenes no válida. DEBE tener la forma &lt;nombre del programa&gt; /c&lt;nombre del archivo de configuración&gt;</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for %2 (%3)</source>
        <translation>valor «%1» no válido para %2 (%3)</translation>
    </message>
    <message>
        <source>error, warning, information or confirmation</source>
        <translation>error, warning, information o confirmation</translation>
    </message>
    <message>
        <source>words of YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, or ALL</source>
        <translation>palabras de YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, o ALL</translation>
    </message>
    <message>
        <source>whole minutes from 0 to 1440</source>
        <translation>minutos enteros de 0 a 1440</translation>
    </message>
    <message>
        <source>a clock time such as 14:30</source>
        <translation>una hora como 14:30</translation>
    </message>
    <message>
        <source>whole seconds from 1 to 86400</source>
        <translation>segundos enteros de 1 a 86400</translation>
    </message>
    <message>
        <source>show TEXT in a message box; ^ starts a new line</source>
        <translation>mostrar TEXT en un cuadro de mensaje; ^ empieza una línea nueva</translation>
    </message>
    <message>
        <source>show the text of FILE (UTF-8; - for standard input) as it stands, ^ included; at most 65536 characters</source>
        <translation>mostrar el texto de FILE (UTF-8; - para la entrada estándar) tal cual, ^ incluido; 65536 caracteres como máximo</translation>
    </message>
    <message>
        <source>error, warning, information (default) or confirmation</source>
        <translation>error, warning, information (predeterminado) o confirmation</translation>
    </message>
    <message>
        <source>buttons of the box, as in a .cfg file: YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN; ALL for all, &quot;&quot; for none; default OK</source>
        <translation>botones del cuadro, como en un archivo .cfg: YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN; ALL para todos, &quot;&quot; para ninguno; OK de forma predeterminada</translation>
    </message>
    <message>
        <source>show the box after 0 to 1440 minutes</source>
        <translation>mostrar el cuadro tras 0 a 1440 minutos</translation>
    </message>
    <message>
        <source>show the box at a clock time of today, such as 14:30</source>
        <translation>mostrar el cuadro hoy a una hora como 14:30</translation>
    </message>
    <message>
        <source>the caption of the box instead of its kind&apos;s word</source>
        <translation>el título del cuadro en lugar de la palabra de su tipo</translation>
    </message>
    <message>
        <source>close the box by itself after 1 to 86400 seconds, printing nothing; exit status 9</source>
        <translation>cerrar el cuadro automáticamente tras 1 a 86400 segundos, sin escribir nada; código de salida 9</translation>
    </message>
    <message>
        <source>exit status 0 for YES, OK, RETRY and ALL, 1 for NO, CANCEL, ABORT, IGNORE and the close box</source>
        <translation>código de salida 0 para YES, OK, RETRY y ALL, 1 para NO, CANCEL, ABORT, IGNORE y el botón de cierre</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>--check cannot be used with other options</source>
        <translation>--check no se puede usar con otras opciones</translation>
    </message>
    <message>
        <source>option &apos;--text&apos; is missing</source>
        <translation>falta la opción «--text»</translation>
    </message>
    <message>
        <source>--text and --text-file cannot be used together</source>
        <translation>--text y --text-file no se pueden usar juntas</translation>
    </message>
    <message>
        <source>--in and --at cannot be used together</source>
        <translation>--in y --at no se pueden usar juntas</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>la opción «%1» no admite valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>the text of %1 is longer than %2 characters</source>
        <translation>el texto de %1 pasa de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 no es texto UTF-8</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Usage: message-classic

Opens the window to compose a message; other arguments are ignored.

  -h, --help       show this help and exit
  -V, --version    show the version and exit
</source>
        <translation>Uso: message-classic

Abre la ventana para redactar un mensaje; los demás argumentos se pasan por alto.

  -h, --help       mostrar esta ayuda y salir
  -V, --version    mostrar la versión y salir
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>whole minutes from 0 to 10080</source>
        <translation>minutos enteros de 0 a 10080</translation>
    </message>
    <message>
        <source>a process id from --list, or all</source>
        <translation>un identificador de proceso de --list, o all</translation>
    </message>
    <message>
        <source>--all-sessions must be the first option</source>
        <translation>--all-sessions debe ser la primera opción</translation>
    </message>
    <message>
        <source>show the box at most once for this user: a run of the same message after it shows nothing, exit status 0</source>
        <translation>mostrar el cuadro como mucho una vez a este usuario: una ejecución posterior del mismo mensaje no muestra nada, código de salida 0</translation>
    </message>
    <message>
        <source>show nothing when the box would appear more than MINS minutes (0 to 10080) after its moment (the machine slept, the clock jumped)</source>
        <translation>no mostrar nada si el cuadro fuera a aparecer más de MINS minutos (0 a 10080) después de su hora prevista (el equipo estaba suspendido, el reloj saltó)</translation>
    </message>
    <message>
        <source>list your messages that wait or show: process id, when due, kind, and the file or the text&apos;s first line</source>
        <translation>listar sus mensajes en espera o en pantalla: identificador de proceso, cuándo, tipo, y el archivo o la primera línea del texto</translation>
    </message>
    <message>
        <source>end the waiting message of process ID from --list, or all of them; a cancelled run ends with exit status 10</source>
        <translation>terminar el mensaje en espera del proceso ID de --list, o todos; una ejecución cancelada termina con el código de salida 10</translation>
    </message>
    <message>
        <source>first, before a /c or direct form: show the box in every active graphical session as its user (root only); one line per session: user, session, display, outcome; before --list or --cancel: every logged-in user&apos;s messages</source>
        <translation>primero, antes de /c o la forma directa: mostrar el cuadro en cada sesión gráfica activa como su usuario (solo root); una línea por sesión: usuario, sesión, pantalla, resultado; antes de --list o --cancel: los mensajes de todos los usuarios con sesión</translation>
    </message>
    <message>
        <source>%1 cannot be used with other options</source>
        <translation>%1 no se puede usar con otras opciones</translation>
    </message>
    <message>
        <source>--all-sessions must be run as root</source>
        <translation>--all-sessions debe ejecutarse como root</translation>
    </message>
    <message>
        <source>logind does not answer: %1</source>
        <translation>logind no responde: %1</translation>
    </message>
    <message>
        <source>no active graphical session was found</source>
        <translation>no se encontró ninguna sesión gráfica activa</translation>
    </message>
    <message>
        <source>--all-sessions needs logind, which this system does not have</source>
        <translation>--all-sessions necesita logind, que este sistema no tiene</translation>
    </message>
    <message>
        <source>no waiting message of process %1</source>
        <translation>no hay ningún mensaje en espera del proceso %1</translation>
    </message>
    <message>
        <source>process %1 is not a waiting message of this user: left alone</source>
        <translation>el proceso %1 no es un mensaje en espera de este usuario: se deja como está</translation>
    </message>
    <message>
        <source>process %1 did not end within %2 seconds</source>
        <translation>el proceso %1 no terminó en %2 segundos</translation>
    </message>
    <message>
        <source>--all-sessions needs a direct form, /c&lt;config file&gt;, --list or --cancel after it</source>
        <translation>--all-sessions debe ir seguido de la forma directa, de /c&lt;archivo de configuración&gt;, de --list o de --cancel</translation>
    </message>
    <message>
        <source>cannot look for waiting messages: %1</source>
        <translation>no se pueden buscar los mensajes en espera: %1</translation>
    </message>
    <message>
        <source>cannot look for waiting messages of %1: %2</source>
        <translation>no se pueden buscar los mensajes en espera de %1: %2</translation>
    </message>
    <message>
        <source>a local date and time in one argument, such as --until &apos;2027-01-31 18:00&apos;</source>
        <translation>una fecha y hora locales en un solo argumento, como --until &apos;2027-01-31 18:00&apos;</translation>
    </message>
    <message>
        <source>show nothing after this local time, in one argument, such as &apos;2027-01-31 18:00&apos;</source>
        <translation>no mostrar nada después de esta hora local, en un solo argumento, como &apos;2027-01-31 18:00&apos;</translation>
    </message>
    <message>
        <source>read a .cfg file as /c would, show nothing, and print when its box would show, and a warning for each value read otherwise than probably meant; exit status as /c would end, or 12 for warnings alone</source>
        <translation>leer un archivo .cfg como /c, no mostrar nada y escribir cuándo saldría su cuadro, y un aviso por cada valor que se lee de otro modo que el probablemente previsto; código de salida como con /c, o 12 solo por avisos</translation>
    </message>
    <message>
        <source>with --check or --list: print one JSON object per line instead, for scripts; the same exit status</source>
        <translation>con --check o --list: escribir en su lugar un objeto JSON por línea, para scripts; el mismo código de salida</translation>
    </message>
    <message>
        <source>--json works only with %1</source>
        <translation>--json solo funciona con %1</translation>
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
        <translation>Uso: message [/c&lt;archivo de configuración&gt;]
     message --text TEXT | --text-file FILE [--type TYPE]
             [--buttons WORDS] [--in MINUTES | --at TIME] [--title TEXT]
             [--timeout SECONDS] [--question] [--once]
             [--until &apos;DATE TIME&apos;] [--max-late MINS]
     message --check FILE [--json]
     message --list [--json] | --cancel ID|all
     message --all-sessions /c&lt;archivo de configuración&gt; | --text TEXT ...

Sin argumentos, abre la ventana para redactar un mensaje.

  /c&lt;archivo&gt;        mostrar el mensaje guardado en un archivo .cfg, sin la
                     ventana
</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Display message right away</source>
        <translation>Mostrar el mensaje en seguida</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
</context>
<context>
    <name>ConfigCheck</name>
    <message>
        <source>the box shows at once</source>
        <translation>el cuadro se muestra en seguida</translation>
    </message>
    <message>
        <source>the box shows at every run</source>
        <translation>el cuadro se muestra en cada ejecución</translation>
    </message>
    <message>
        <source>%1=%2 is not TRUE or FALSE: read as FALSE, %3</source>
        <translation>%1=%2 no es TRUE ni FALSE: se lee como FALSE, %3</translation>
    </message>
    <message>
        <source>no buttons</source>
        <translation>ningún botón</translation>
    </message>
    <message>
        <source>the buttons %1</source>
        <translation>los botones %1</translation>
    </message>
    <message>
        <source>Buttons=%1: button words count only in capitals, not as %2: read as %3</source>
        <translation>Buttons=%1: las palabras de botón solo cuentan en mayúsculas, no como %2: se lee como %3</translation>
    </message>
    <message>
        <source>Buttons=%1: %2 is no button word (YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, or ALL alone): read as %3</source>
        <translation>Buttons=%1: %2 no es una palabra de botón (YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, o ALL solo): se lee como %3</translation>
    </message>
    <message>
        <source>Time=%1 is less than 0 minutes: read as 0, the box shows at once</source>
        <translation>Time=%1 es menos de 0 minutos: se lee como 0, el cuadro se muestra en seguida</translation>
    </message>
    <message>
        <source>Time=%1 is more than %2 minutes: read as %2, the box shows %2 minutes after the start</source>
        <translation>Time=%1 es más de %2 minutos: se lee como %2, el cuadro se muestra %2 minutos después del inicio</translation>
    </message>
    <message>
        <source>%1=%2 is no key of [%3]: ignored; the keys are %4</source>
        <translation>%1=%2 no es una clave de [%3]: se ignora; las claves son %4</translation>
    </message>
    <message>
        <source>%1=%2 is given again: ignored, the first %3=%4 counts</source>
        <translation>%1=%2 aparece otra vez: se ignora, cuenta el primero, %3=%4</translation>
    </message>
    <message>
        <source>%1 is given again: its lines are ignored, the first %1 counts</source>
        <translation>%1 aparece otra vez: sus líneas se ignoran, cuenta la primera sección %1</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>File %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>Type Of message is incorrect. Never modify the config file manually!</source>
        <translation>El tipo de mensaje no es correcto. ¡No modifique nunca el archivo de configuración a mano!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid timeout (0 to %2 seconds)</source>
        <translation>«%1» no es un tiempo de espera válido (0 a %2 segundos)</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>%1 is not a message config file (not a regular file, or larger than 1 MiB)</source>
        <translation>%1 no es un archivo de configuración de mensaje (no es un archivo normal, o pasa de 1 MiB)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>: a message config file may not be larger than 1 MiB</source>
        <translation>: un archivo de configuración de mensaje no puede pasar de 1 MiB</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>«%1» no es una hora válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time (YYYY-MM-DD HH:MM)</source>
        <translation>«%1» no es una fecha y hora válidas (AAAA-MM-DD HH:MM)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number of minutes (0 to %2)</source>
        <translation>«%1» no es un número de minutos válido (0 a %2)</translation>
    </message>
</context>
<context>
    <name>ConfigFileDialog</name>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
La ruta no existe.
Compruebe la ruta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>no usable display: cannot open X display %1</source>
        <translation>ninguna pantalla utilizable: no se puede abrir la pantalla X %1</translation>
    </message>
    <message>
        <source>no usable display: XDG_RUNTIME_DIR is not set, which holds Wayland display %1</source>
        <translation>ninguna pantalla utilizable: XDG_RUNTIME_DIR, que contiene la pantalla Wayland %1, no está definida</translation>
    </message>
    <message>
        <source>no usable display: cannot connect to Wayland display %1</source>
        <translation>ninguna pantalla utilizable: no se puede conectar con la pantalla Wayland %1</translation>
    </message>
    <message>
        <source>no usable display: the Qt platform plugin &apos;%1&apos; is not installed</source>
        <translation>ninguna pantalla utilizable: el complemento de plataforma de Qt «%1» no está instalado</translation>
    </message>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <translation>ninguna pantalla (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>no usable display: QT_QPA_PLATFORM names no platform</source>
        <translation>ninguna pantalla utilizable: QT_QPA_PLATFORM no nombra ninguna plataforma</translation>
    </message>
    <message>
        <source>no usable display: the Qt platform plugin &apos;%1&apos; cannot show a window</source>
        <translation>ninguna pantalla utilizable: el complemento de plataforma de Qt «%1» no puede mostrar ventanas</translation>
    </message>
    <message>
        <source>no display (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>ninguna pantalla (DISPLAY y WAYLAND_DISPLAY no están definidas)</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>We also make custom versions of Tarvolet for organisations with needs of their own. Write to the address above and tell us what you have in mind.</source>
        <translation>También hacemos versiones de Tarvolet a medida para organizaciones con necesidades propias. Escriba a la dirección de arriba y cuéntenos lo que tiene en mente.</translation>
    </message>
    <message>
        <source>Visit our web site for news about Tarvolet and for our other free programs.</source>
        <translation>Visite nuestro sitio web para conocer las novedades de Tarvolet y nuestros otros programas gratuitos.</translation>
    </message>
    <message>
        <source>Thank you for using Tarvolet Lite, the free edition of Tarvolet. Our other edition, Tarvolet Classic, composes one-line messages in its window only, without .cfg files. Visit our web site to learn more, or send your ideas to:</source>
        <translation>Gracias por usar Tarvolet Lite, la edición gratuita de Tarvolet. Nuestra otra edición, Tarvolet Classic, redacta mensajes de una línea solo en su ventana, sin archivos .cfg. Visite nuestro sitio web para saber más, o envíe sus ideas a:</translation>
    </message>
    <message>
        <source>Network administrators: our other edition, Tarvolet Classic, reads no .cfg file, so login scripts use Tarvolet Lite. Both are on our web site; see Help | About Tarvolet.</source>
        <translation>Administradores de red: nuestra otra edición, Tarvolet Classic, no lee archivos .cfg, así que los scripts de inicio de sesión usan Tarvolet Lite. Ambas están en nuestro sitio web; vea Ayuda | Acerca de Tarvolet.</translation>
    </message>
    <message>
        <source>%1, MIT licence</source>
        <translation>%1, licencia MIT</translation>
    </message>
    <message>
        <source>Tarvolet Lite is free software under the MIT licence. You may use, copy, change, merge, publish, distribute, sublicense and sell it, also bundled with other products, as long as the copyright notice and the licence below go with every copy.

Tarvolet Lite comes without warranty of any kind, and its authors are not liable for any damage arising from its use.

The English text of the licence below is the binding one.</source>
        <translation>Tarvolet Lite es software libre bajo la licencia MIT. Puede usarlo, copiarlo, modificarlo, fusionarlo, publicarlo, distribuirlo, sublicenciarlo y venderlo, también junto con otros productos, siempre que el aviso de copyright y la licencia que figura abajo acompañen a cada copia.

Tarvolet Lite se proporciona sin garantía de ningún tipo, y sus autores no son responsables de ningún daño derivado de su uso.

Solo el texto en inglés de la licencia que figura abajo es vinculante.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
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
        <source>&amp;Abort</source>
        <translation>&amp;Abortar</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnorar</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todo</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation>Sí a t&amp;odo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>Previsto a las %1</translation>
    </message>
</context>
<context>
    <name>RunFolders</name>
    <message>
        <source>%1: the run is neither listed nor kept from running twice</source>
        <translation>%1: la ejecución no se lista ni se protege de ejecutarse dos veces</translation>
    </message>
    <message>
        <source>%1: the run is not listed</source>
        <translation>%1: la ejecución no se lista</translation>
    </message>
    <message>
        <source>%1: the run is not kept from running twice</source>
        <translation>%1: la ejecución no se protege de ejecutarse dos veces</translation>
    </message>
    <message>
        <source>%1: the run keeps no Once record</source>
        <translation>%1: la ejecución no guarda ningún registro Once</translation>
    </message>
    <message>
        <source>the Once record cannot be made in %1: %2</source>
        <translation>no se puede crear el registro Once en %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 está abierta a otros usuarios</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR no está definida</translation>
    </message>
</context>
<context>
    <name>classic::TfrmAbout</name>
    <message>
        <source>About Tarvolet</source>
        <translation>Acerca de Tarvolet</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Goto my Home Page</source>
        <translation>Ir a mi página de inicio</translation>
    </message>
    <message>
        <source>Terms of use and disclaimer</source>
        <translation>Condiciones de uso y exención de responsabilidad</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>classic::TfrmMain</name>
    <message>
        <source>&amp;Message Text:</source>
        <translation>Texto del &amp;mensaje:</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>Mostrar un mensaje de texto</translation>
    </message>
    <message>
        <source>( ^ = new line )</source>
        <translation>( ^ = línea nueva )</translation>
    </message>
    <message>
        <source>Text to display in the message (use ^ to indicate a new line)</source>
        <translation>Texto que muestra el mensaje (^ empieza una línea nueva)</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Texto del mensaje</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>Tipo de mensaje</translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation>Mensaje de e&amp;rror</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>Mostrar el mensaje como error</translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation>Mensaje de &amp;advertencia</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>Mostrar el mensaje como advertencia</translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation>Mensaje in&amp;formativo</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>Mostrar el mensaje como información</translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation>Mensaje de c&amp;onfirmación</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>Mostrar el mensaje como pregunta</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>Imagen del mensaje de error</translation>
    </message>
    <message>
        <source>Error icon</source>
        <translation>Icono de error</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>Imagen del mensaje de advertencia</translation>
    </message>
    <message>
        <source>Warning icon</source>
        <translation>Icono de advertencia</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>Imagen del mensaje informativo</translation>
    </message>
    <message>
        <source>Information icon</source>
        <translation>Icono de información</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>Imagen del mensaje de confirmación</translation>
    </message>
    <message>
        <source>Confirmation icon</source>
        <translation>Icono de confirmación</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>Cuándo mostrar el mensaje</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>Minutos hasta que aparezca:</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>Cuándo (en minutos) se muestra el mensaje</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 minutos</translation>
    </message>
    <message>
        <source>Minutes until display</source>
        <translation>Minutos hasta que aparezca</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>Mostrar el mensaje a las:</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>Mostrar el mensaje a la hora indicada</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>Mostrar el mensaje a las</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>Mostrar botones</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Ocultar los botones</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>No mostrar ningún botón en el mensaje</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>Mostrar los botones:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>Botones del mensaje</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>Mostrar el botón «Sí»</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>Mostrar el botón «No»</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>Ace&amp;ptar</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>Mostrar el botón «Aceptar»</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>Mostrar el botón «Cancelar»</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>Mostrar el botón «Ayuda»</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>&amp;Todo</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>Mostrar el botón «Todo»</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>Re&amp;intentar</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>Mostrar el botón «Reintentar»</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>A&amp;bortar</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>Mostrar el botón «Abortar»</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>I&amp;gnorar</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>Mostrar el botón «Ignorar»</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>TODOS los botones</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>Mostrar TODOS los botones posibles</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>Ac&amp;eptar</translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation>Aceptar las opciones elegidas</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>Vista previa del cuadro de mensaje</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel options made and close Tarvolet</source>
        <translation>Descartar las opciones y cerrar Tarvolet</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>About Tarvolet</source>
        <translation>Acerca de Tarvolet</translation>
    </message>
</context>
<context>
    <name>lite::TfrmAbout</name>
    <message>
        <source>About Tarvolet Lite</source>
        <translation>Acerca de Tarvolet Lite</translation>
    </message>
    <message>
        <source>Support email</source>
        <translation>Correo de soporte</translation>
    </message>
    <message>
        <source>Company website</source>
        <translation>Sitio web de la empresa</translation>
    </message>
    <message>
        <source>Suggestion email</source>
        <translation>Correo para sugerencias</translation>
    </message>
    <message>
        <source>Visit company website</source>
        <translation>Visitar el sitio web de la empresa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Software Disclaimer</source>
        <translation>Exención de responsabilidad</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Exención de responsabilidad</translation>
    </message>
</context>
<context>
    <name>lite::TfrmCFGFile</name>
    <message>
        <source>How to use .CFG file?</source>
        <translation>¿Cómo usar un archivo .CFG?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Login Script</source>
        <translation>Script de inicio de sesión</translation>
    </message>
    <message>
        <source>Tarvolet Lite is supported in both Novell and NT login scripts.</source>
        <translation>Tarvolet Lite funciona en los scripts de inicio de sesión de Novell y NT.</translation>
    </message>
    <message>
        <source>1. Create and configure your message</source>
        <translation>1. Cree y configure su mensaje</translation>
    </message>
    <message>
        <source>2. Click on the &lt;Save&gt; button</source>
        <translation>2. Pulse el botón &lt;Guardar&gt;</translation>
    </message>
    <message>
        <source>3. Save the .CFG file to a shared network drive</source>
        <translation>3. Guarde el archivo .CFG en una unidad de red compartida</translation>
    </message>
    <message>
        <source>4. Copy the message.exe file to a shared network drive</source>
        <translation>4. Copie message.exe a una unidad de red compartida</translation>
    </message>
    <message>
        <source>5. Add the following to the users login script:</source>
        <translation>5. Añada esto al script de inicio de sesión de los usuarios:</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>(Novell users add a # as the first character)</source>
        <translation>(en Novell, añada un # como primer carácter)</translation>
    </message>
    <message>
        <source>Windows Startup</source>
        <translation>Inicio de Windows</translation>
    </message>
    <message>
        <source>If you would like to display a message during the startup of Windows, follow these instructions:</source>
        <translation>Para mostrar un mensaje al iniciar Windows, siga estos pasos:</translation>
    </message>
    <message>
        <source>3. Save the .CFG file to a location on the hard drive</source>
        <translation>3. Guarde el archivo .CFG en el disco duro</translation>
    </message>
    <message>
        <source>4. Copy the message.exe file to the same location</source>
        <translation>4. Copie message.exe en el mismo lugar</translation>
    </message>
    <message>
        <source>5. Create a shortcut to message.exe</source>
        <translation>5. Cree un acceso directo a message.exe</translation>
    </message>
    <message>
        <source>6. Right-click on that shortcut and choose properties</source>
        <translation>6. Haga clic derecho en el acceso directo y elija Propiedades</translation>
    </message>
    <message>
        <source>7. In the Target section, add /cmsg.cfg</source>
        <translation>7. En el campo Destino, añada /cmsg.cfg</translation>
    </message>
    <message>
        <source>8. Click &lt;OK&gt; to save the changes made</source>
        <translation>8. Pulse &lt;Aceptar&gt; para guardar los cambios</translation>
    </message>
    <message>
        <source>9. Right-click on the Start Menu and choose Open</source>
        <translation>9. Haga clic derecho en el menú Inicio y elija Abrir</translation>
    </message>
    <message>
        <source>10. Navigate through Programs | StartUp</source>
        <translation>10. Vaya a Programas | Inicio</translation>
    </message>
    <message>
        <source>11. Copy your newly modified shortcut into this StartUp folder</source>
        <translation>11. Copie el acceso directo modificado en esa carpeta Inicio</translation>
    </message>
    <message>
        <source>&lt;Load&gt; Button</source>
        <translation>Botón &lt;Cargar&gt;</translation>
    </message>
    <message>
        <source>Using the &lt;Load&gt; button within this program is the easiest way to load a message.</source>
        <translation>El botón &lt;Cargar&gt; de este programa es la forma más sencilla de cargar un mensaje.</translation>
    </message>
    <message>
        <source>4. Click on the &lt;Load&gt; button</source>
        <translation>4. Pulse el botón &lt;Cargar&gt;</translation>
    </message>
    <message>
        <source>5. Select the .CFG file you saved previously</source>
        <translation>5. Elija el archivo .CFG que guardó antes</translation>
    </message>
    <message>
        <source>6. Now your message is loaded and you can click &lt;OK&gt; to launch it</source>
        <translation>6. El mensaje está cargado; pulse &lt;Aceptar&gt; para lanzarlo</translation>
    </message>
    <message>
        <source>To show a message on a Linux desktop, save it with &lt;Save&gt; to a full path, such as /srv/shared/msg.cfg, then run it in one of these ways:</source>
        <translation>Guarde el mensaje con &lt;Guardar&gt; en una ruta completa, como /srv/shared/msg.cfg, y ejecútelo así:</translation>
    </message>
    <message>
        <source>At login, for all users: an entry in /etc/xdg/autostart/ with</source>
        <translation>Al iniciar sesión, para todos: una entrada en /etc/xdg/autostart/ con</translation>
    </message>
    <message>
        <source>Or the session&apos;s login script, such as ~/.xprofile:</source>
        <translation>O el script de inicio de la sesión, como ~/.xprofile:</translation>
    </message>
    <message>
        <source>A systemd user unit (~/.config/systemd/user/msg.service):</source>
        <translation>Una unidad de usuario de systemd (~/.config/systemd/user/msg.service):</translation>
    </message>
    <message>
        <source>Exit codes a script can test:</source>
        <translation>Códigos de salida que un script puede comprobar:</translation>
    </message>
    <message>
        <source>0 shown and closed, 2 command line not understood,</source>
        <translation>0 mostrado y cerrado, 2 línea de órdenes no entendida,</translation>
    </message>
    <message>
        <source>3 no such file, 4 bad Type, 5 bad Time, 6 no display,</source>
        <translation>3 no existe el archivo, 4 Type erróneo, 5 Time erróneo, 6 sin pantalla,</translation>
    </message>
    <message>
        <source>7 file not readable, 8 no message file</source>
        <translation>7 archivo ilegible, 8 no es un archivo de mensaje</translation>
    </message>
    <message>
        <source>Things to remember:</source>
        <translation>Para recordar:</translation>
    </message>
    <message>
        <source>* There is a space between message.exe and /c</source>
        <translation>* Hay un espacio entre message.exe y /c</translation>
    </message>
    <message>
        <source>* It is probably best to use UNC with network drives</source>
        <translation>* En unidades de red conviene usar rutas UNC</translation>
    </message>
    <message>
        <source>* If any of the paths contain LFN, they should be wrapped within &quot; &quot;</source>
        <translation>* Las rutas con nombres largos deben ir entre &quot; &quot;</translation>
    </message>
    <message>
        <source>A .cfg file may also hold Title, Timeout, Once, Until and MaxLate; see man message.</source>
        <translation>Un archivo .cfg también puede contener Title, Timeout, Once, Until y MaxLate; vea man message.</translation>
    </message>
</context>
<context>
    <name>lite::TfrmCopyright</name>
    <message>
        <source>Disclaimer</source>
        <translation>Exención de responsabilidad</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>lite::TfrmMain</name>
    <message>
        <source>Message Text</source>
        <translation>Texto del mensaje</translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation>Texto del &amp;mensaje:</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>Mostrar un mensaje de texto</translation>
    </message>
    <message>
        <source>( Enter = new line )</source>
        <translation>( Intro = línea nueva )</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Texto del mensaje</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>Tipo de mensaje</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Mensaje de error</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>Mostrar el mensaje como error</translation>
    </message>
    <message>
        <source>Warning Message</source>
        <translation>Mensaje de advertencia</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>Mostrar el mensaje como advertencia</translation>
    </message>
    <message>
        <source>Informational Message</source>
        <translation>Mensaje informativo</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>Mostrar el mensaje como información</translation>
    </message>
    <message>
        <source>Confirmation Message</source>
        <translation>Mensaje de confirmación</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>Mostrar el mensaje como pregunta</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>Imagen del mensaje de error</translation>
    </message>
    <message>
        <source>Error icon</source>
        <translation>Icono de error</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>Imagen del mensaje de advertencia</translation>
    </message>
    <message>
        <source>Warning icon</source>
        <translation>Icono de advertencia</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>Imagen del mensaje informativo</translation>
    </message>
    <message>
        <source>Information icon</source>
        <translation>Icono de información</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>Imagen del mensaje de confirmación</translation>
    </message>
    <message>
        <source>Confirmation icon</source>
        <translation>Icono de confirmación</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>Mostrar botones</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>Ocultar los botones</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>No mostrar ningún botón en el mensaje</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>Mostrar los botones:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>Botones del mensaje</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>Mostrar el botón «Sí»</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>Mostrar el botón «No»</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>Ace&amp;ptar</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>Mostrar el botón «Aceptar»</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>Mostrar el botón «Cancelar»</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>Mostrar el botón «Ayuda»</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>&amp;Todo</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>Mostrar el botón «Todo»</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>Re&amp;intentar</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>Mostrar el botón «Reintentar»</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>A&amp;bortar</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>Mostrar el botón «Abortar»</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>Ign&amp;orar</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>Mostrar el botón «Ignorar»</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>TODOS los botones</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>Mostrar TODOS los botones posibles</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>Cuándo mostrar el mensaje</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>Minutos hasta que aparezca:</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>Cuándo (en minutos) se muestra el mensaje</translation>
    </message>
    <message>
        <source>Minutes until display</source>
        <translation>Minutos hasta que aparezca</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 minutos</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>Mostrar el mensaje a la hora indicada</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>Mostrar el mensaje a las</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>Mostrar el mensaje a las:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>Ac&amp;eptar</translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation>Aceptar las opciones elegidas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel options made and close Tarvolet</source>
        <translation>Descartar las opciones y cerrar Tarvolet</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>About Tarvolet Lite</source>
        <translation>Acerca de Tarvolet Lite</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>Vista previa del cuadro de mensaje</translation>
    </message>
    <message>
        <source>Loa&amp;d...</source>
        <translation>Carga&amp;r...</translation>
    </message>
    <message>
        <source>Load config file</source>
        <translation>Cargar un archivo de configuración</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Save config file for command line use</source>
        <translation>Guardar un archivo de configuración para la línea de órdenes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load Config File...</source>
        <translation>&amp;Cargar archivo de configuración...</translation>
    </message>
    <message>
        <source>&amp;Save Config File...</source>
        <translation>&amp;Guardar archivo de configuración...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;How to use .CFG File...</source>
        <translation>&amp;Cómo usar un archivo .CFG...</translation>
    </message>
    <message>
        <source>&amp;About Tarvolet...</source>
        <translation>Acerca &amp;de Tarvolet...</translation>
    </message>
    <message>
        <source>Load Tarvolet Config File</source>
        <translation>Cargar archivo de configuración de Tarvolet</translation>
    </message>
    <message>
        <source>Config Files (*.cfg)</source>
        <translation>Archivos de configuración (*.cfg)</translation>
    </message>
    <message>
        <source>Save Tarvolet Config File</source>
        <translation>Guardar archivo de configuración de Tarvolet</translation>
    </message>
    <message>
        <source>Message Config File (*.cfg)</source>
        <translation>Archivo de configuración de mensaje (*.cfg)</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuto</translation>
    </message>
</context>
<context>
    <name>widgets::CountdownLabel</name>
    <message>
        <source>Closes in 1 second</source>
        <translation>Se cierra en 1 segundo</translation>
    </message>
    <message>
        <source>Closes in %1 seconds</source>
        <translation>Se cierra en %1 segundos</translation>
    </message>
    <message>
        <source>Closes in %1:%2</source>
        <translation>Se cierra en %1:%2</translation>
    </message>
    <message>
        <source>Closes in %1:%2:%3</source>
        <translation>Se cierra en %1:%2:%3</translation>
    </message>
</context>
</TS>
