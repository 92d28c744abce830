<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Author</name>
    <message>
        <source>Freeware by the Tarvolet Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvolet is freeware. You may pass it on freely, through shareware sites and on magazine cover discs alike.

Please mail problems, suggestions and questions to the address shown above.

****************************************

DISCLAIMER
This software is provided &quot;as is&quot;, without warranty of any kind, express or implied, including the warranties of merchantability and fitness for a particular purpose. In no event shall the author be liable for any damage or loss arising from the use of this software. By using it you accept these terms.

DISTRIBUTION
Tarvolet may be copied and given to end users free of charge, as long as it is passed on complete and unchanged and no fee is asked for it.

COMMERCIAL USE
Bundling Tarvolet with other products, or distributing it for profit, needs the written consent of the author.

****************************************</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>invalid value &apos;%1&apos; for %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error, warning, information or confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words of YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, or ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whole minutes from 0 to 1440</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a clock time such as 14:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whole seconds from 1 to 86400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show TEXT in a message box; ^ starts a new line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the text of FILE (UTF-8; - for standard input) as it
stands, ^ included; at most 1023 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error, warning, information (default) or confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buttons of the box, as in a .cfg file: YES NO OK CANCEL HELP
ABORT RETRY IGNORE ALLBTN; ALL for all, &quot;&quot; for none;
default OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the box after 0 to 1440 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the box at a clock time of today, such as 14:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the caption of the box instead of its kind&apos;s word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close the box by itself after 1 to 86400 seconds, printing
nothing; exit status 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit status 0 for YES, OK, RETRY and ALL, 1 for NO, CANCEL,
ABORT, IGNORE and the close box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read a .cfg file as /c would, show nothing, and print when
its box would show; exit status as /c would end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check cannot be used with other options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--text&apos; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--text and --text-file cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--in and --at cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: message [/c&lt;config file&gt;]
       message --text TEXT | --text-file FILE [--type TYPE] [--buttons WORDS]
               [--in MINUTES | --at TIME] [--title TEXT] [--timeout SECONDS]
               [--question]
       message --check FILE

Without arguments, opens the window to compose a message.

  /c&lt;config file&gt;    show the message saved in a .cfg file, without the window
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --text or --text-file, the word of the button that closes the box (YES, NO,
OK, CANCEL, ABORT, RETRY, IGNORE, ALL) is printed and the exit status is 0; a
box closed without a button gives status 1, one closed by --timeout status 9.
Status 2: the command line is not understood.

Examples:
  message --text &apos;Tea is ready&apos; --in 20 &amp;
  if message --question --text &apos;Reboot now?&apos; --buttons &apos;YES NO&apos;; then ...
  df -h | message --text-file - --title &apos;Disk space&apos; --timeout 300
  message --check /srv/shared/msg.cfg
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text of %1 is longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: message-classic

Opens the window to compose a message; other arguments are ignored.

  -h, --help       show this help and exit
  -V, --version    show the version and exit
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Display message right away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>File %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Of message is incorrect. Never modify the config file manually!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid timeout (0 to %2 seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a message config file (not a regular file, or larger than 1 MiB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: a message config file may not be larger than 1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigFileDialog</name>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountdownLabel</name>
    <message>
        <source>Closes in 1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes in %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes in %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes in %1:%2:%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>no usable display: cannot open X display %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no usable display: XDG_RUNTIME_DIR is not set, which holds Wayland display %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no usable display: cannot connect to Wayland display %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no usable display: the Qt platform plugin &apos;%1&apos; is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no usable display: QT_QPA_PLATFORM names no platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no usable display: the Qt platform plugin &apos;%1&apos; cannot show a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>Thank you for using Tarvolet Lite, the free edition of Tarvolet. Our other edition, Tarvolet Classic, shows one-line messages from an even simpler window. Visit our web site to learn more, or send your ideas to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We also make custom versions of Tarvolet for organisations with needs of their own. Write to the address above and tell us what you have in mind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit our web site for news about Tarvolet and for our other free programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network administrators: our other edition, Tarvolet Classic, runs from login scripts just as easily. Both are on our web site; see Help | About Tarvolet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This software is provided &quot;as is&quot;, without warranty of any kind, express or implied, including the warranties of merchantability and fitness for a particular purpose. In no event shall the Tarvolet Project be liable for any damage or loss arising from the use of this software. By using it you accept these terms.

Tarvolet Lite is free. You may copy it and give it to end users free of charge, as long as it is passed on complete and unchanged.

Bundling Tarvolet Lite with other products or distributing it commercially needs the written consent of the Tarvolet Project.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCFGFile</name>
    <message>
        <source>How to use .CFG file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvolet Lite is supported in both Novell and NT login scripts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Create and configure your message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Click on the &lt;Save&gt; button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Save the .CFG file to a shared network drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Copy the message.exe file to a shared network drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Add the following to the users login script:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Novell users add a # as the first character)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you would like to display a message during the startup of Windows, follow these instructions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Save the .CFG file to a location on the hard drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Copy the message.exe file to the same location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Create a shortcut to message.exe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Right-click on that shortcut and choose properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. In the Target section, add /cmsg.cfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8. Click &lt;OK&gt; to save the changes made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9. Right-click on the Start Menu and choose Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10. Navigate through Programs | StartUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11. Copy your newly modified shortcut into this StartUp folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Load&gt; Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the &lt;Load&gt; button within this program is the easiest way to load a message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Click on the &lt;Load&gt; button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Select the .CFG file you saved previously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Now your message is loaded and you can click &lt;OK&gt; to launch it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To show a message on a Linux desktop, save it with &lt;Save&gt; to a full path, such as /srv/shared/msg.cfg, then run it in one of these ways:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At login, for all users: an entry in /etc/xdg/autostart/ with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or the session&apos;s login script, such as ~/.xprofile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A systemd user unit (~/.config/systemd/user/msg.service):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit codes a script can test:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 shown and closed, 2 command line not understood,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 no such file, 4 bad Type, 5 bad Time, 6 no display,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 file not readable, 8 no message file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Things to remember:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* There is a space between message.exe and /c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* It is probably best to use UNC with network drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* If any of the paths contain LFN, they should be wrapped within &quot; &quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCopyright</name>
    <message>
        <source>Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>classic::TfrmAbout</name>
    <message>
        <source>About Tarvolet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto my Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of use and disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>classic::TfrmMain</name>
    <message>
        <source>&amp;Message Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( ^ = new line )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to display in the message (use ^ to indicate a new line)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes until display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel options made and close Tarvolet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tarvolet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lite::TfrmAbout</name>
    <message>
        <source>About Tarvolet Lite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggestion email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit company website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lite::TfrmMain</name>
    <message>
        <source>Message Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Enter = new line )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informational Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes until display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel options made and close Tarvolet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tarvolet Lite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loa&amp;d...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load config file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save config file for command line use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Config File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Config File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to use .CFG File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tarvolet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Tarvolet Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Files (*.cfg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Tarvolet Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Config File (*.cfg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal command line format. Format MUST be in the format of &lt;program name&gt; /c&lt;config file name&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
