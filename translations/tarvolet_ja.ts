<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Author</name>
    <message>
        <source>Tarvolet is free software under the MIT licence. You may use, copy, change, merge, publish, distribute, sublicense and sell it, also bundled with other products, as long as the copyright notice and the licence below go with every copy.

Please mail problems, suggestions and questions to the address shown above.

****************************************

DISCLAIMER
Tarvolet comes without warranty of any kind, and its authors are not liable for any damage arising from its use. The English text of the licence below is the binding one.</source>
        <translation>Tarvolet は MIT ライセンスのフリー ソフトウェアです。下記の著作権表示とライセンスをすべての複製に添える限り、ほかの製品との同梱も含め、使用、複製、変更、結合、公開、頒布、サブライセンス、販売を自由に行えます。

問題、ご提案、ご質問は上に示したアドレスへメールでお寄せください。

****************************************

免責事項
Tarvolet はいかなる保証もなく提供され、その使用によって生じたいかなる損害についても作者は責任を負いません。 下記のライセンスは英語の原文のみが効力を持ちます。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Illegal command line format. Format MUST be in the format of &lt;program name&gt; /c&lt;config file name&gt;</source>
        <translation>コマンド ラインの形式が正しくありません。必ず &lt;プログラム名&gt; /c&lt;設定ファイル名&gt; の形式にしてください</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for %2 (%3)</source>
        <translation>%2 の値「%1」は無効です (%3)</translation>
    </message>
    <message>
        <source>error, warning, information or confirmation</source>
        <translation>error、warning、information、confirmation のいずれか</translation>
    </message>
    <message>
        <source>words of YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, or ALL</source>
        <translation>YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN の語、または ALL</translation>
    </message>
    <message>
        <source>whole minutes from 0 to 1440</source>
        <translation>0～1440 の整数の分</translation>
    </message>
    <message>
        <source>a clock time such as 14:30</source>
        <translation>14:30 のような時刻</translation>
    </message>
    <message>
        <source>whole seconds from 1 to 86400</source>
        <translation>1～86400 の整数の秒</translation>
    </message>
    <message>
        <source>show TEXT in a message box; ^ starts a new line</source>
        <translation>TEXT をメッセージ ボックスに表示; ^ で改行</translation>
    </message>
    <message>
        <source>show the text of FILE (UTF-8; - for standard input) as it stands, ^ included; at most 65536 characters</source>
        <translation>FILE の文面 (UTF-8; - は標準入力) を ^ も含めてそのまま表示; 最大 65536 文字</translation>
    </message>
    <message>
        <source>error, warning, information (default) or confirmation</source>
        <translation>error、warning、information (既定)、confirmation</translation>
    </message>
    <message>
        <source>buttons of the box, as in a .cfg file: YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN; ALL for all, &quot;&quot; for none; default OK</source>
        <translation>ボックスのボタン (.cfg ファイルと同じ): YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN; ALL ですべて、&quot;&quot; でなし; 既定は OK</translation>
    </message>
    <message>
        <source>show the box after 0 to 1440 minutes</source>
        <translation>0～1440 分後にボックスを表示</translation>
    </message>
    <message>
        <source>show the box at a clock time of today, such as 14:30</source>
        <translation>今日の 14:30 のような時刻にボックスを表示</translation>
    </message>
    <message>
        <source>the caption of the box instead of its kind&apos;s word</source>
        <translation>種類の語の代わりに使うボックスのタイトル</translation>
    </message>
    <message>
        <source>close the box by itself after 1 to 86400 seconds, printing nothing; exit status 9</source>
        <translation>1～86400 秒後にボックスを自動で閉じる (何も出力せず、終了コード 9)</translation>
    </message>
    <message>
        <source>exit status 0 for YES, OK, RETRY and ALL, 1 for NO, CANCEL, ABORT, IGNORE and the close box</source>
        <translation>YES、OK、RETRY、ALL で終了コード 0、NO、CANCEL、ABORT、IGNORE と閉じるボタンで 1</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>このヘルプを表示して終了</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>バージョンを表示して終了</translation>
    </message>
    <message>
        <source>--check cannot be used with other options</source>
        <translation>--check はほかのオプションと一緒に使えません</translation>
    </message>
    <message>
        <source>option &apos;--text&apos; is missing</source>
        <translation>オプション「--text」がありません</translation>
    </message>
    <message>
        <source>--text and --text-file cannot be used together</source>
        <translation>--text と --text-file は一緒に使えません</translation>
    </message>
    <message>
        <source>--in and --at cannot be used together</source>
        <translation>--in と --at は一緒に使えません</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>オプション「%1」は値を取りません</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>オプション「%1」には値が必要です</translation>
    </message>
    <message>
        <source>the text of %1 is longer than %2 characters</source>
        <translation>%1 の文面が %2 文字を超えています</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 は UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Usage: message-classic

Opens the window to compose a message; other arguments are ignored.

  -h, --help       show this help and exit
  -V, --version    show the version and exit
</source>
        <translation>使い方: message-classic

メッセージを作成するウィンドウを開きます。ほかの引数は無視します。

  -h, --help       このヘルプを表示して終了
  -V, --version    バージョンを表示して終了
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>whole minutes from 0 to 10080</source>
        <translation>0～10080 の整数の分</translation>
    </message>
    <message>
        <source>a process id from --list, or all</source>
        <translation>--list が示すプロセス ID、または all</translation>
    </message>
    <message>
        <source>--all-sessions must be the first option</source>
        <translation>--all-sessions は最初のオプションでなければなりません</translation>
    </message>
    <message>
        <source>show the box at most once for this user: a run of the same message after it shows nothing, exit status 0</source>
        <translation>このユーザーにボックスを一度だけ表示する: 同じメッセージを再び実行しても何も表示せず、終了コード 0</translation>
    </message>
    <message>
        <source>show nothing when the box would appear more than MINS minutes (0 to 10080) after its moment (the machine slept, the clock jumped)</source>
        <translation>ボックスが予定の時刻より MINS 分 (0 から 10080) を超えて遅れて表示される場合 (スリープ、時計の変更) は何も表示しない</translation>
    </message>
    <message>
        <source>list your messages that wait or show: process id, when due, kind, and the file or the text&apos;s first line</source>
        <translation>待機中または表示中のメッセージを一覧表示: プロセス ID、予定時刻、種類、ファイルまたは本文の最初の行</translation>
    </message>
    <message>
        <source>end the waiting message of process ID from --list, or all of them; a cancelled run ends with exit status 10</source>
        <translation>--list が示すプロセス ID の待機中のメッセージ、またはすべてを終了する; 取り消された実行は終了コード 10 で終わる</translation>
    </message>
    <message>
        <source>first, before a /c or direct form: show the box in every active graphical session as its user (root only); one line per session: user, session, display, outcome; before --list or --cancel: every logged-in user&apos;s messages</source>
        <translation>最初に、/c または直接指定の前に: 有効なすべてのグラフィカルセッションでそのユーザーとしてボックスを表示 (root のみ); セッションごとに 1 行: ユーザー、セッション、ディスプレイ、結果; --list または --cancel の前: ログイン中の全ユーザーのメッセージ</translation>
    </message>
    <message>
        <source>%1 cannot be used with other options</source>
        <translation>%1 はほかのオプションと一緒に使えません</translation>
    </message>
    <message>
        <source>--all-sessions must be run as root</source>
        <translation>--all-sessions は root として実行する必要があります</translation>
    </message>
    <message>
        <source>logind does not answer: %1</source>
        <translation>logind が応答しません: %1</translation>
    </message>
    <message>
        <source>no active graphical session was found</source>
        <translation>有効なグラフィカル セッションが見つかりません</translation>
    </message>
    <message>
        <source>--all-sessions needs logind, which this system does not have</source>
        <translation>--all-sessions には logind が必要ですが、このシステムにはありません</translation>
    </message>
    <message>
        <source>no waiting message of process %1</source>
        <translation>プロセス %1 の待機中のメッセージはありません</translation>
    </message>
    <message>
        <source>process %1 is not a waiting message of this user: left alone</source>
        <translation>プロセス %1 はこのユーザーの待機中のメッセージではありません: 何もしません</translation>
    </message>
    <message>
        <source>process %1 did not end within %2 seconds</source>
        <translation>プロセス %1 は %2 秒以内に終了しませんでした</translation>
    </message>
    <message>
        <source>--all-sessions needs a direct form, /c&lt;config file&gt;, --list or --cancel after it</source>
        <translation>--all-sessions の後には直接指定、/c&lt;設定ファイル&gt;、--list または --cancel が必要です</translation>
    </message>
    <message>
        <source>cannot look for waiting messages: %1</source>
        <translation>待機中のメッセージを探せません: %1</translation>
    </message>
    <message>
        <source>cannot look for waiting messages of %1: %2</source>
        <translation>%1 の待機中のメッセージを探せません: %2</translation>
    </message>
    <message>
        <source>a local date and time in one argument, such as --until &apos;2027-01-31 18:00&apos;</source>
        <translation>1 つの引数にした現地の日付と時刻 (例 --until &apos;2027-01-31 18:00&apos;)</translation>
    </message>
    <message>
        <source>show nothing after this local time, in one argument, such as &apos;2027-01-31 18:00&apos;</source>
        <translation>この現地時刻を過ぎたら何も表示しない (1 つの引数で、例 &apos;2027-01-31 18:00&apos;)</translation>
    </message>
    <message>
        <source>read a .cfg file as /c would, show nothing, and print when its box would show, and a warning for each value read otherwise than probably meant; exit status as /c would end, or 12 for warnings alone</source>
        <translation>.cfg ファイルを /c と同じように読み、何も表示せずにボックスが出る時刻を出力し、意図と違う読み方をされそうな値ごとに警告を出力; 終了コードは /c と同じ、警告だけなら 12</translation>
    </message>
    <message>
        <source>with --check or --list: print one JSON object per line instead, for scripts; the same exit status</source>
        <translation>--check または --list と共に: 代わりに 1 行に 1 つの JSON オブジェクトを出力 (スクリプト向け); 終了コードは同じ</translation>
    </message>
    <message>
        <source>--json works only with %1</source>
        <translation>--json は %1 とだけ使えます</translation>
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
        <translation>使い方: message [/c&lt;設定ファイル&gt;]
        message --text TEXT | --text-file FILE [--type TYPE]
                [--buttons WORDS] [--in MINUTES | --at TIME] [--title TEXT]
                [--timeout SECONDS] [--question] [--once]
                [--until &apos;DATE TIME&apos;] [--max-late MINS]
        message --check FILE [--json]
        message --list [--json] | --cancel ID|all
        message --all-sessions /c&lt;設定ファイル&gt; | --text TEXT ...

引数なしでは、メッセージを作成するウィンドウを開きます。

  /c&lt;設定ファイル&gt;   .cfg ファイルに保存したメッセージをウィンドウなしで表示
</translation>
    </message>
</context>
<context>
    <name>Composer</name>
    <message>
        <source>Display message right away</source>
        <translation>メッセージをすぐに表示</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分</translation>
    </message>
</context>
<context>
    <name>ConfigCheck</name>
    <message>
        <source>the box shows at once</source>
        <translation>ボックスはすぐに表示される</translation>
    </message>
    <message>
        <source>the box shows at every run</source>
        <translation>ボックスは実行のたびに表示される</translation>
    </message>
    <message>
        <source>%1=%2 is not TRUE or FALSE: read as FALSE, %3</source>
        <translation>%1=%2 は TRUE でも FALSE でもない: FALSE として読み、%3</translation>
    </message>
    <message>
        <source>no buttons</source>
        <translation>ボタンなし</translation>
    </message>
    <message>
        <source>the buttons %1</source>
        <translation>ボタン %1</translation>
    </message>
    <message>
        <source>Buttons=%1: button words count only in capitals, not as %2: read as %3</source>
        <translation>Buttons=%1: ボタンの語は大文字でのみ有効で、%2 は無効: %3 として読む</translation>
    </message>
    <message>
        <source>Buttons=%1: %2 is no button word (YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, or ALL alone): read as %3</source>
        <translation>Buttons=%1: %2 はボタンの語ではない (YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN、または ALL 単独): %3 として読む</translation>
    </message>
    <message>
        <source>Time=%1 is less than 0 minutes: read as 0, the box shows at once</source>
        <translation>Time=%1 は 0 分未満: 0 として読み、ボックスはすぐに表示される</translation>
    </message>
    <message>
        <source>Time=%1 is more than %2 minutes: read as %2, the box shows %2 minutes after the start</source>
        <translation>Time=%1 は %2 分を超える: %2 として読み、ボックスは開始の %2 分後に表示される</translation>
    </message>
    <message>
        <source>%1=%2 is no key of [%3]: ignored; the keys are %4</source>
        <translation>%1=%2 は [%3] のキーではない: 無視する。キーは %4</translation>
    </message>
    <message>
        <source>%1=%2 is given again: ignored, the first %3=%4 counts</source>
        <translation>%1=%2 は重複している: 無視し、最初の %3=%4 が有効</translation>
    </message>
    <message>
        <source>%1 is given again: its lines are ignored, the first %1 counts</source>
        <translation>%1 は重複している: その行は無視し、最初の %1 が有効</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>File %1 does not exist.</source>
        <translation>ファイル %1 は存在しません。</translation>
    </message>
    <message>
        <source>Type Of message is incorrect. Never modify the config file manually!</source>
        <translation>メッセージの種類が正しくありません。設定ファイルを手で書き換えないでください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid timeout (0 to %2 seconds)</source>
        <translation>「%1」は有効なタイムアウトではありません (0～%2 秒)</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>%1 is not a message config file (not a regular file, or larger than 1 MiB)</source>
        <translation>%1 はメッセージ設定ファイルではありません (通常のファイルでないか、1 MiB を超えています)</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>: a message config file may not be larger than 1 MiB</source>
        <translation>: メッセージ設定ファイルは 1 MiB を超えられません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」は有効な整数ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>「%1」は有効な時刻ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time (YYYY-MM-DD HH:MM)</source>
        <translation>「%1」は有効な日付と時刻ではありません (YYYY-MM-DD HH:MM)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number of minutes (0 to %2)</source>
        <translation>「%1」は有効な分数ではありません (0～%2)</translation>
    </message>
</context>
<context>
    <name>ConfigFileDialog</name>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
パスが存在しません。
パスを確認してもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>no usable display: cannot open X display %1</source>
        <translation>使える画面がありません: X ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>no usable display: XDG_RUNTIME_DIR is not set, which holds Wayland display %1</source>
        <translation>使える画面がありません: Wayland ディスプレイ %1 のある XDG_RUNTIME_DIR が設定されていません</translation>
    </message>
    <message>
        <source>no usable display: cannot connect to Wayland display %1</source>
        <translation>使える画面がありません: Wayland ディスプレイ %1 に接続できません</translation>
    </message>
    <message>
        <source>no usable display: the Qt platform plugin &apos;%1&apos; is not installed</source>
        <translation>使える画面がありません: Qt のプラットフォーム プラグイン「%1」がインストールされていません</translation>
    </message>
    <message>
        <source>no display (DISPLAY is not set)</source>
        <translation>画面がありません (DISPLAY が設定されていません)</translation>
    </message>
    <message>
        <source>no usable display: QT_QPA_PLATFORM names no platform</source>
        <translation>使える画面がありません: QT_QPA_PLATFORM がプラットフォームを指定していません</translation>
    </message>
    <message>
        <source>no usable display: the Qt platform plugin &apos;%1&apos; cannot show a window</source>
        <translation>使える画面がありません: Qt のプラットフォーム プラグイン「%1」はウィンドウを表示できません</translation>
    </message>
    <message>
        <source>no display (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>画面がありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>We also make custom versions of Tarvolet for organisations with needs of their own. Write to the address above and tell us what you have in mind.</source>
        <translation>独自のご要望がある組織向けに、Tarvolet の特別版もお作りします。上のアドレスへ、お考えの内容をお書きください。</translation>
    </message>
    <message>
        <source>Visit our web site for news about Tarvolet and for our other free programs.</source>
        <translation>Tarvolet のお知らせやほかの無料プログラムは、ウェブサイトでご覧いただけます。</translation>
    </message>
    <message>
        <source>Thank you for using Tarvolet Lite, the free edition of Tarvolet. Our other edition, Tarvolet Classic, composes one-line messages in its window only, without .cfg files. Visit our web site to learn more, or send your ideas to:</source>
        <translation>Tarvolet の無料版 Tarvolet Lite をお使いいただきありがとうございます。もう一つの版 Tarvolet Classic は、1 行のメッセージを自分のウィンドウで作成するだけで、.cfg ファイルは使いません。詳しくはウェブサイトをご覧いただくか、ご意見をこちらへお寄せください:</translation>
    </message>
    <message>
        <source>Network administrators: our other edition, Tarvolet Classic, reads no .cfg file, so login scripts use Tarvolet Lite. Both are on our web site; see Help | About Tarvolet.</source>
        <translation>ネットワーク管理者の方へ: もう一つの版 Tarvolet Classic は .cfg ファイルを読まないため、ログオン スクリプトでは Tarvolet Lite を使います。どちらもウェブサイトにあります。ヘルプ | Tarvolet について をご覧ください。</translation>
    </message>
    <message>
        <source>%1, MIT licence</source>
        <translation>%1、MIT ライセンス</translation>
    </message>
    <message>
        <source>Tarvolet Lite is free software under the MIT licence. You may use, copy, change, merge, publish, distribute, sublicense and sell it, also bundled with other products, as long as the copyright notice and the licence below go with every copy.

Tarvolet Lite comes without warranty of any kind, and its authors are not liable for any damage arising from its use.

The English text of the licence below is the binding one.</source>
        <translation>Tarvolet Lite は MIT ライセンスのフリー ソフトウェアです。下記の著作権表示とライセンスをすべての複製に添える限り、ほかの製品との同梱も含め、使用、複製、変更、結合、公開、頒布、サブライセンス、販売を自由に行えます。

Tarvolet Lite はいかなる保証もなく提供され、その使用によって生じたいかなる損害についても作者は責任を負いません。

下記のライセンスは英語の原文のみが効力を持ちます。</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>再試行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>無視(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>すべて(&amp;L)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>すべていいえ(&amp;O)</translation>
    </message>
    <message>
        <source>Y&amp;es to All</source>
        <translation>すべてはい(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>予定時刻 %1</translation>
    </message>
</context>
<context>
    <name>RunFolders</name>
    <message>
        <source>%1: the run is neither listed nor kept from running twice</source>
        <translation>%1: この実行は一覧に載らず、二重実行も防げません</translation>
    </message>
    <message>
        <source>%1: the run is not listed</source>
        <translation>%1: この実行は一覧に載りません</translation>
    </message>
    <message>
        <source>%1: the run is not kept from running twice</source>
        <translation>%1: この実行の二重実行を防げません</translation>
    </message>
    <message>
        <source>%1: the run keeps no Once record</source>
        <translation>%1: この実行は Once の記録を残しません</translation>
    </message>
    <message>
        <source>the Once record cannot be made in %1: %2</source>
        <translation>%1 に Once の記録を作れません: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 は別のユーザーのものです</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 はほかのユーザーにも開かれています</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR が設定されていません</translation>
    </message>
</context>
<context>
    <name>classic::TfrmAbout</name>
    <message>
        <source>About Tarvolet</source>
        <translation>Tarvolet について</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>メール アドレス</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Goto my Home Page</source>
        <translation>ホームページを開く</translation>
    </message>
    <message>
        <source>Terms of use and disclaimer</source>
        <translation>利用条件と免責事項</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>classic::TfrmMain</name>
    <message>
        <source>&amp;Message Text:</source>
        <translation>メッセージの文面(&amp;M):</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>テキストのメッセージを表示</translation>
    </message>
    <message>
        <source>( ^ = new line )</source>
        <translation>( ^ = 改行 )</translation>
    </message>
    <message>
        <source>Text to display in the message (use ^ to indicate a new line)</source>
        <translation>メッセージに表示する文面 (^ で改行)</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>メッセージの文面</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>メッセージの種類</translation>
    </message>
    <message>
        <source>&amp;Error Message</source>
        <translation>エラー メッセージ(&amp;E)</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>メッセージをエラーとして表示</translation>
    </message>
    <message>
        <source>&amp;Warning Message</source>
        <translation>警告メッセージ(&amp;W)</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>メッセージを警告として表示</translation>
    </message>
    <message>
        <source>Infor&amp;mational Message</source>
        <translation>情報メッセージ(&amp;M)</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>メッセージを情報として表示</translation>
    </message>
    <message>
        <source>Con&amp;firmation Message</source>
        <translation>確認メッセージ(&amp;F)</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>メッセージを質問として表示</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>エラー メッセージの画像</translation>
    </message>
    <message>
        <source>Error icon</source>
        <translation>エラーのアイコン</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>警告メッセージの画像</translation>
    </message>
    <message>
        <source>Warning icon</source>
        <translation>警告のアイコン</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>情報メッセージの画像</translation>
    </message>
    <message>
        <source>Information icon</source>
        <translation>情報のアイコン</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>確認メッセージの画像</translation>
    </message>
    <message>
        <source>Confirmation icon</source>
        <translation>確認のアイコン</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>表示までの時間</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>表示までの分数:</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>メッセージを表示するまでの時間 (分)</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 分</translation>
    </message>
    <message>
        <source>Minutes until display</source>
        <translation>表示までの分数</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>表示する時刻:</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>指定した時刻にメッセージを表示</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>表示する時刻</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>ボタンを表示</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>ボタンなし</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>メッセージにボタンを表示しない</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>表示するボタン:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>メッセージに表示するボタン</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>「はい」ボタンを表示</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>「いいえ」ボタンを表示</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>OK(&amp;K)</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>「OK」ボタンを表示</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>キャンセル(&amp;N)</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>「キャンセル」ボタンを表示</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>「ヘルプ」ボタンを表示</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>すべて(&amp;L)</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>「すべて」ボタンを表示</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>再試行(&amp;R)</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>「再試行」ボタンを表示</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>中止(&amp;T)</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>「中止」ボタンを表示</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>無視(&amp;I)</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>「無視」ボタンを表示</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>すべてのボタン</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>使えるボタンをすべて表示</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation>選んだ設定で決定</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>プレビュー(&amp;P)</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>メッセージ ボックスをプレビュー</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel options made and close Tarvolet</source>
        <translation>設定を取り消して Tarvolet を終了</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>About Tarvolet</source>
        <translation>Tarvolet について</translation>
    </message>
</context>
<context>
    <name>lite::TfrmAbout</name>
    <message>
        <source>About Tarvolet Lite</source>
        <translation>Tarvolet Lite について</translation>
    </message>
    <message>
        <source>Support email</source>
        <translation>サポートのメール</translation>
    </message>
    <message>
        <source>Company website</source>
        <translation>会社のウェブサイト</translation>
    </message>
    <message>
        <source>Suggestion email</source>
        <translation>ご提案のメール</translation>
    </message>
    <message>
        <source>Visit company website</source>
        <translation>会社のウェブサイトを開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Software Disclaimer</source>
        <translation>免責事項</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>免責事項(&amp;D)</translation>
    </message>
</context>
<context>
    <name>lite::TfrmCFGFile</name>
    <message>
        <source>How to use .CFG file?</source>
        <translation>.CFG ファイルの使い方</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Login Script</source>
        <translation>ログオン スクリプト</translation>
    </message>
    <message>
        <source>Tarvolet Lite is supported in both Novell and NT login scripts.</source>
        <translation>Tarvolet Lite は Novell と NT のログオン スクリプトで使えます。</translation>
    </message>
    <message>
        <source>1. Create and configure your message</source>
        <translation>1. メッセージを作成して設定します</translation>
    </message>
    <message>
        <source>2. Click on the &lt;Save&gt; button</source>
        <translation>2. &lt;保存&gt; ボタンをクリックします</translation>
    </message>
    <message>
        <source>3. Save the .CFG file to a shared network drive</source>
        <translation>3. .CFG ファイルを共有ネットワーク ドライブに保存します</translation>
    </message>
    <message>
        <source>4. Copy the message.exe file to a shared network drive</source>
        <translation>4. message.exe を共有ネットワーク ドライブにコピーします</translation>
    </message>
    <message>
        <source>5. Add the following to the users login script:</source>
        <translation>5. ユーザーのログオン スクリプトに次の行を追加します:</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>(Novell users add a # as the first character)</source>
        <translation>(Novell では先頭に # を付けます)</translation>
    </message>
    <message>
        <source>Windows Startup</source>
        <translation>Windows の起動時</translation>
    </message>
    <message>
        <source>If you would like to display a message during the startup of Windows, follow these instructions:</source>
        <translation>Windows の起動時にメッセージを表示するには、次の手順に従います:</translation>
    </message>
    <message>
        <source>3. Save the .CFG file to a location on the hard drive</source>
        <translation>3. .CFG ファイルをハード ディスクに保存します</translation>
    </message>
    <message>
        <source>4. Copy the message.exe file to the same location</source>
        <translation>4. message.exe を同じ場所にコピーします</translation>
    </message>
    <message>
        <source>5. Create a shortcut to message.exe</source>
        <translation>5. message.exe のショートカットを作成します</translation>
    </message>
    <message>
        <source>6. Right-click on that shortcut and choose properties</source>
        <translation>6. ショートカットを右クリックしてプロパティを選びます</translation>
    </message>
    <message>
        <source>7. In the Target section, add /cmsg.cfg</source>
        <translation>7. [リンク先] に /cmsg.cfg を追加します</translation>
    </message>
    <message>
        <source>8. Click &lt;OK&gt; to save the changes made</source>
        <translation>8. &lt;OK&gt; をクリックして変更を保存します</translation>
    </message>
    <message>
        <source>9. Right-click on the Start Menu and choose Open</source>
        <translation>9. スタート メニューを右クリックして [開く] を選びます</translation>
    </message>
    <message>
        <source>10. Navigate through Programs | StartUp</source>
        <translation>10. プログラム | スタートアップ を開きます</translation>
    </message>
    <message>
        <source>11. Copy your newly modified shortcut into this StartUp folder</source>
        <translation>11. 変更したショートカットをスタートアップ フォルダーにコピーします</translation>
    </message>
    <message>
        <source>&lt;Load&gt; Button</source>
        <translation>&lt;読み込み&gt; ボタン</translation>
    </message>
    <message>
        <source>Using the &lt;Load&gt; button within this program is the easiest way to load a message.</source>
        <translation>メッセージを読み込むには、このプログラムの &lt;読み込み&gt; ボタンを使うのが最も簡単です。</translation>
    </message>
    <message>
        <source>4. Click on the &lt;Load&gt; button</source>
        <translation>4. &lt;読み込み&gt; ボタンをクリックします</translation>
    </message>
    <message>
        <source>5. Select the .CFG file you saved previously</source>
        <translation>5. 保存しておいた .CFG ファイルを選びます</translation>
    </message>
    <message>
        <source>6. Now your message is loaded and you can click &lt;OK&gt; to launch it</source>
        <translation>6. メッセージが読み込まれました。&lt;OK&gt; をクリックすると開始します</translation>
    </message>
    <message>
        <source>To show a message on a Linux desktop, save it with &lt;Save&gt; to a full path, such as /srv/shared/msg.cfg, then run it in one of these ways:</source>
        <translation>&lt;保存&gt; で /srv/shared/msg.cfg などの完全なパスに保存し、次のいずれかで実行します:</translation>
    </message>
    <message>
        <source>At login, for all users: an entry in /etc/xdg/autostart/ with</source>
        <translation>ログイン時に全ユーザーへ: /etc/xdg/autostart/ のエントリーに</translation>
    </message>
    <message>
        <source>Or the session&apos;s login script, such as ~/.xprofile:</source>
        <translation>またはセッションのログイン スクリプト (~/.xprofile など) に:</translation>
    </message>
    <message>
        <source>A systemd user unit (~/.config/systemd/user/msg.service):</source>
        <translation>systemd のユーザー ユニット (~/.config/systemd/user/msg.service):</translation>
    </message>
    <message>
        <source>Exit codes a script can test:</source>
        <translation>スクリプトで確かめられる終了コード:</translation>
    </message>
    <message>
        <source>0 shown and closed, 2 command line not understood,</source>
        <translation>0 表示して閉じた、2 コマンド ラインを解釈できない、</translation>
    </message>
    <message>
        <source>3 no such file, 4 bad Type, 5 bad Time, 6 no display,</source>
        <translation>3 ファイルがない、4 Type が不正、5 Time が不正、6 画面がない、</translation>
    </message>
    <message>
        <source>7 file not readable, 8 no message file</source>
        <translation>7 ファイルを読めない、8 メッセージ ファイルではない</translation>
    </message>
    <message>
        <source>Things to remember:</source>
        <translation>注意事項:</translation>
    </message>
    <message>
        <source>* There is a space between message.exe and /c</source>
        <translation>* message.exe と /c の間には空白を入れます</translation>
    </message>
    <message>
        <source>* It is probably best to use UNC with network drives</source>
        <translation>* ネットワーク ドライブには UNC パスを使うのが無難です</translation>
    </message>
    <message>
        <source>* If any of the paths contain LFN, they should be wrapped within &quot; &quot;</source>
        <translation>* 長いファイル名を含むパスは &quot; &quot; で囲みます</translation>
    </message>
    <message>
        <source>A .cfg file may also hold Title, Timeout, Once, Until and MaxLate; see man message.</source>
        <translation>.cfg ファイルには Title、Timeout、Once、Until、MaxLate も書けます。man message を参照してください。</translation>
    </message>
</context>
<context>
    <name>lite::TfrmCopyright</name>
    <message>
        <source>Disclaimer</source>
        <translation>免責事項</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>lite::TfrmMain</name>
    <message>
        <source>Message Text</source>
        <translation>メッセージの文面</translation>
    </message>
    <message>
        <source>&amp;Message Text:</source>
        <translation>メッセージの文面(&amp;M):</translation>
    </message>
    <message>
        <source>Display a text message</source>
        <translation>テキストのメッセージを表示</translation>
    </message>
    <message>
        <source>( Enter = new line )</source>
        <translation>( Enter = 改行 )</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>メッセージの文面</translation>
    </message>
    <message>
        <source>Type of Message</source>
        <translation>メッセージの種類</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>エラー メッセージ</translation>
    </message>
    <message>
        <source>Display Message as an Error</source>
        <translation>メッセージをエラーとして表示</translation>
    </message>
    <message>
        <source>Warning Message</source>
        <translation>警告メッセージ</translation>
    </message>
    <message>
        <source>Display Message as a Warning</source>
        <translation>メッセージを警告として表示</translation>
    </message>
    <message>
        <source>Informational Message</source>
        <translation>情報メッセージ</translation>
    </message>
    <message>
        <source>Display Message as Information</source>
        <translation>メッセージを情報として表示</translation>
    </message>
    <message>
        <source>Confirmation Message</source>
        <translation>確認メッセージ</translation>
    </message>
    <message>
        <source>Display Message as Question</source>
        <translation>メッセージを質問として表示</translation>
    </message>
    <message>
        <source>Error Message image</source>
        <translation>エラー メッセージの画像</translation>
    </message>
    <message>
        <source>Error icon</source>
        <translation>エラーのアイコン</translation>
    </message>
    <message>
        <source>Warning Message image</source>
        <translation>警告メッセージの画像</translation>
    </message>
    <message>
        <source>Warning icon</source>
        <translation>警告のアイコン</translation>
    </message>
    <message>
        <source>Informational Message image</source>
        <translation>情報メッセージの画像</translation>
    </message>
    <message>
        <source>Information icon</source>
        <translation>情報のアイコン</translation>
    </message>
    <message>
        <source>Confirmation Message image</source>
        <translation>確認メッセージの画像</translation>
    </message>
    <message>
        <source>Confirmation icon</source>
        <translation>確認のアイコン</translation>
    </message>
    <message>
        <source>Display Buttons</source>
        <translation>ボタンを表示</translation>
    </message>
    <message>
        <source>Hide Buttons</source>
        <translation>ボタンなし</translation>
    </message>
    <message>
        <source>Don&apos;t show any buttons on message</source>
        <translation>メッセージにボタンを表示しない</translation>
    </message>
    <message>
        <source>Display Buttons:</source>
        <translation>表示するボタン:</translation>
    </message>
    <message>
        <source>Buttons to display on message</source>
        <translation>メッセージに表示するボタン</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>Display button with caption of Yes</source>
        <translation>「はい」ボタンを表示</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Display button with caption of No</source>
        <translation>「いいえ」ボタンを表示</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>OK(&amp;K)</translation>
    </message>
    <message>
        <source>Display button with caption of OK</source>
        <translation>「OK」ボタンを表示</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>キャンセル(&amp;L)</translation>
    </message>
    <message>
        <source>Display button with caption of Cancel</source>
        <translation>「キャンセル」ボタンを表示</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>ヘルプ(&amp;E)</translation>
    </message>
    <message>
        <source>Display button with caption of Help</source>
        <translation>「ヘルプ」ボタンを表示</translation>
    </message>
    <message>
        <source>A&amp;ll</source>
        <translation>すべて(&amp;L)</translation>
    </message>
    <message>
        <source>Display button with caption of All</source>
        <translation>「すべて」ボタンを表示</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>再試行(&amp;R)</translation>
    </message>
    <message>
        <source>Display button with caption of Retry</source>
        <translation>「再試行」ボタンを表示</translation>
    </message>
    <message>
        <source>Abor&amp;t</source>
        <translation>中止(&amp;T)</translation>
    </message>
    <message>
        <source>Display button with caption of Abort</source>
        <translation>「中止」ボタンを表示</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>無視(&amp;I)</translation>
    </message>
    <message>
        <source>Display button with caption of Ignore</source>
        <translation>「無視」ボタンを表示</translation>
    </message>
    <message>
        <source>Show ALL Buttons</source>
        <translation>すべてのボタン</translation>
    </message>
    <message>
        <source>Show ALL Possible buttons</source>
        <translation>使えるボタンをすべて表示</translation>
    </message>
    <message>
        <source>Delay until Display</source>
        <translation>表示までの時間</translation>
    </message>
    <message>
        <source># of Minutes until display:</source>
        <translation>表示までの分数:</translation>
    </message>
    <message>
        <source>Specify when (in minutes) to display message</source>
        <translation>メッセージを表示するまでの時間 (分)</translation>
    </message>
    <message>
        <source>Minutes until display</source>
        <translation>表示までの分数</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>0 minutes</source>
        <translation>0 分</translation>
    </message>
    <message>
        <source>Show message at specified time</source>
        <translation>指定した時刻にメッセージを表示</translation>
    </message>
    <message>
        <source>Display Message at</source>
        <translation>表示する時刻</translation>
    </message>
    <message>
        <source>Display Message at:</source>
        <translation>表示する時刻:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Accept options selected</source>
        <translation>選んだ設定で決定</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel options made and close Tarvolet</source>
        <translation>設定を取り消して Tarvolet を終了</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>About Tarvolet Lite</source>
        <translation>Tarvolet Lite について</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>プレビュー(&amp;P)</translation>
    </message>
    <message>
        <source>Preview Message Dialog</source>
        <translation>メッセージ ボックスをプレビュー</translation>
    </message>
    <message>
        <source>Loa&amp;d...</source>
        <translation>読み込み(&amp;D)...</translation>
    </message>
    <message>
        <source>Load config file</source>
        <translation>設定ファイルを読み込む</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Save config file for command line use</source>
        <translation>コマンド ラインで使う設定ファイルを保存</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load Config File...</source>
        <translation>設定ファイルを読み込む(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save Config File...</source>
        <translation>設定ファイルを保存(&amp;S)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;How to use .CFG File...</source>
        <translation>.CFG ファイルの使い方(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;About Tarvolet...</source>
        <translation>Tarvolet について(&amp;A)...</translation>
    </message>
    <message>
        <source>Load Tarvolet Config File</source>
        <translation>Tarvolet の設定ファイルを読み込む</translation>
    </message>
    <message>
        <source>Config Files (*.cfg)</source>
        <translation>設定ファイル (*.cfg)</translation>
    </message>
    <message>
        <source>Save Tarvolet Config File</source>
        <translation>Tarvolet の設定ファイルを保存</translation>
    </message>
    <message>
        <source>Message Config File (*.cfg)</source>
        <translation>メッセージ設定ファイル (*.cfg)</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分</translation>
    </message>
</context>
<context>
    <name>widgets::CountdownLabel</name>
    <message>
        <source>Closes in 1 second</source>
        <translation>あと 1 秒で閉じます</translation>
    </message>
    <message>
        <source>Closes in %1 seconds</source>
        <translation>あと %1 秒で閉じます</translation>
    </message>
    <message>
        <source>Closes in %1:%2</source>
        <translation>あと %1:%2 で閉じます</translation>
    </message>
    <message>
        <source>Closes in %1:%2:%3</source>
        <translation>あと %1:%2:%3 で閉じます</translation>
    </message>
</context>
</TS>
