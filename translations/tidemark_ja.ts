<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
    <context>
        <name>AlarmError</name>
        <message>
            <source>Alarm Error </source>
            <translation>アラーム エラー</translation>
        </message>
    </context>
    <context>
        <name>AlarmNotification</name>
        <message>
            <source>%1: %2 min left</source>
            <translation>%1：残り %2 分</translation>
        </message>
        <message>
            <source>%1 has ended</source>
            <translation>%1 が終了しました</translation>
        </message>
        <message>
            <source>Next: %1 (%2)</source>
            <translation>次：%1（%2）</translation>
        </message>
    </context>
    <context>
        <name>AlarmsOffHint</name>
        <message>
            <source>Alarms are off. Turn them on in the Alarm menu.</source>
            <translation>アラームはオフになっています。「アラーム」メニューでオンにしてください。</translation>
        </message>
    </context>
    <context>
        <name>AlarmPopup</name>
        <message>
            <source>Tidemark Alarm: %1</source>
            <translation>スケジューラー・アラーム：%1</translation>
        </message>
        <message>
            <source> Tidemark Alarm</source>
            <translation>　スケジューラー・アラーム</translation>
        </message>
        <message>
            <source>Next Item</source>
            <translation>次のスケジュール</translation>
        </message>
        <message>
            <source>Close (sound goes on)</source>
            <translation>閉じる（アラーム音 非停止）</translation>
        </message>
        <message>
            <source>Closes the window without stopping the alarm sound (Esc stops the sound and closes the window).</source>
            <translation>アラーム音停止せず、ウィンドウを閉じます（ESC キーでアラーム音停止しウィンドウを閉じます）。</translation>
        </message>
        <message>
            <source>Close (stop sound)</source>
            <translation>閉じる（アラーム音 停止）</translation>
        </message>
        <message>
            <source>Stops the alarm sound and closes the window (as Esc does).</source>
            <translation>アラーム音停止し、ウィンドウを閉じます（ESC キーでも同様）。</translation>
        </message>
        <message>
            <source>Snooze %1 min</source>
            <translation>%1分後に再通知</translation>
        </message>
        <message>
            <source>Stops the sound; the alarm comes back in %1 minutes.</source>
            <translation>アラーム音を止め、%1分後にもう一度お知らせします。</translation>
        </message>
        <message>
            <source>%1 – %2</source>
            <translation>%1～ %2</translation>
        </message>
        <message>
            <source> Scheduler Alarm</source>
            <translation>　スケジューラー・アラーム</translation>
        </message>
        <message>
            <source>Next Schedule</source>
            <translation>次のスケジュール</translation>
        </message>
        <message>
            <source>Time to end the schedule.</source>
            <translation>終了時間になりました。</translation>
        </message>
        <message>
            <source>Time before %1[min] before the end of schedule.</source>
            <translation>終了時間、%1分前になりました。</translation>
        </message>
    </context>
    <context>
        <name>AlarmReachPanel</name>
        <message>
            <source>Snooze for</source>
            <translation>スヌーズ</translation>
        </message>
        <message>
            <source> min</source>
            <translation> 分</translation>
        </message>
        <message>
            <source>Ring until stopped (at most %1 min)</source>
            <translation>止めるまで鳴らす（最長 %1 分）</translation>
        </message>
        <message>
            <source>Show alarms as</source>
            <translation>アラームの表示</translation>
        </message>
        <message>
            <source>Pop-up window</source>
            <translation>ポップアップ ウィンドウ</translation>
        </message>
        <message>
            <source>Desktop notification</source>
            <translation>デスクトップ通知</translation>
        </message>
        <message>
            <source>Both</source>
            <translation>両方</translation>
        </message>
        <message>
            <source>Keep running in the tray when the window is closed</source>
            <translation>ウィンドウを閉じてもトレイで動作を続ける</translation>
        </message>
    </context>
    <context>
        <name>AlarmSettingsDialog</name>
        <message>
            <source>Own minutes before</source>
            <translation>任意の分前</translation>
        </message>
        <message>
            <source>%1: built-in sound</source>
            <translation>%1：内蔵サウンド</translation>
        </message>
        <message>
            <source>%1: built-in sound list</source>
            <translation>%1：内蔵サウンドの一覧</translation>
        </message>
        <message>
            <source>%1: sound file</source>
            <translation>%1：サウンドファイル</translation>
        </message>
        <message>
            <source>%1: sound file name</source>
            <translation>%1：サウンドファイル名</translation>
        </message>
        <message>
            <source>%1: Open Sound File</source>
            <translation>%1：サウンドファイルを開く</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1：%2</translation>
        </message>
        <message>
            <source>Own minutes</source>
            <translation>任意の分数</translation>
        </message>
        <message>
            <source>Alarm Timing / Sound</source>
            <translation>アラーム タイミング／サウンド 設定</translation>
        </message>
        <message>
            <source>  Sound File Paths</source>
            <translation>  サウンド ファイル パス</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>   End</source>
            <translation>   終了</translation>
        </message>
        <message>
            <source>            min before</source>
            <translation>                分前</translation>
        </message>
        <message>
            <source>Alarm Type</source>
            <translation>アラーム タイプ</translation>
        </message>
        <message>
            <source> Sound</source>
            <translation> サウンド</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Open Sound File</source>
            <translation>サウンド ファイルを開く</translation>
        </message>
        <message>
            <source>This alarm point has no sound yet. Choose one of the built-in sounds or a sound file for it, then switch it on.</source>
            <translation>このアラーム ポイントにはまだサウンドがありません。内蔵サウンドかサウンド ファイルを選んでから、オンにしてください。</translation>
        </message>
        <message>
            <source>Alarm Configuration</source>
            <translation>アラーム設定</translation>
        </message>
        <message>
            <source>    5min before</source>
            <translation>    ５分前</translation>
        </message>
        <message>
            <source>   10min before</source>
            <translation>   １０分前</translation>
        </message>
        <message>
            <source> Popup</source>
            <translation> ポップアップ</translation>
        </message>
        <message>
            <source>Stop Sound Review</source>
            <translation>視聴停止</translation>
        </message>
        <message>
            <source>Reproduce-able files (*.wav, *.mp3)|*.wav;*.mp3|WAV files (*.wav)|*.wav|MP3 files (*.mp3)|*.mp3|All Files (*.*)|*.*</source>
            <translation>再生可能 ファイル (*.wav, *.mp3)|*.wav;*.mp3|WAV ファイル (*.wav)|*.wav|MP3 ファイル (*.mp3)|*.mp3|すべてのファイル (*.*)|*.*</translation>
        </message>
        <message>
            <source>Sound Review</source>
            <translation>視聴</translation>
        </message>
    </context>
    <context>
        <name>ButtonHints</name>
        <message>
            <source>New</source>
            <translation>新規作成</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>開く</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>上書き保存</translation>
        </message>
        <message>
            <source>List</source>
            <translation>リスト</translation>
        </message>
        <message>
            <source>Pie Graph</source>
            <translation>円グラフ</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>集計</translation>
        </message>
        <message>
            <source>Week Schedule Count</source>
            <translation>週間スケジュール集計</translation>
        </message>
        <message>
            <source>Enter Scheduling Mode</source>
            <translation>スケジュール作成</translation>
        </message>
        <message>
            <source>Exit Scheduling Mode</source>
            <translation>スケジュール作成 終了</translation>
        </message>
        <message>
            <source>Open Week Schedule File</source>
            <translation>週間スケジュール ファイルを開く</translation>
        </message>
        <message>
            <source>Skin Mode</source>
            <translation>スキンモード</translation>
        </message>
        <message>
            <source>Normal Mode</source>
            <translation>ノーマルモード</translation>
        </message>
        <message>
            <source>Timeline(Vertical) Graph</source>
            <translation>時間軸（縦）グラフ</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>スケジュール追加</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>スケジュール挿入</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>スケジュール削除</translation>
        </message>
        <message>
            <source>Edit Cancel and Replaced with the original</source>
            <translation>変更をキャンセルし、元のスケジュールに戻す</translation>
        </message>
        <message>
            <source>Open Schedule of Today</source>
            <translation>今日のスケジュールを開く</translation>
        </message>
    </context>
    <context>
        <name>CalDavCalendarPublisher</name>
        <message>
            <source>The day was fitted to what a schedule holds:</source>
            <translation>スケジュールに収まるように一日を整えました:</translation>
        </message>
        <message>
            <source>Put the password in the password field, not in the address.</source>
            <translation>パスワードはアドレスではなくパスワード欄に入力してください。</translation>
        </message>
        <message>
            <source>The password cannot be kept in the secret store: %1</source>
            <translation>パスワードをシークレットストアに保存できません: %1</translation>
        </message>
        <message>
            <source>Give the password: the secret store holds none for this user.</source>
            <translation>パスワードを入力してください。このユーザーのパスワードはシークレットストアにありません。</translation>
        </message>
        <message>
            <source>Publish to Calendar</source>
            <translation>カレンダーに公開</translation>
        </message>
        <message>
            <source>Published %1 event(s) on %2; removed %3.</source>
            <translation>%2 に %1 件の予定を公開しました（削除 %3 件）。</translation>
        </message>
        <message>
            <source>Publishing was cancelled; %1 event(s) had been stored.</source>
            <translation>公開をキャンセルしました（それまでに %1 件の予定を保存済み）。</translation>
        </message>
        <message>
            <source>Import from Calendar</source>
            <translation>カレンダーから取り込み</translation>
        </message>
        <message>
            <source>%1 item(s) are other programs' events already there, left as they are.</source>
            <translation>%1 件の項目は他のプログラムの予定としてすでにあるため、そのままにしました。</translation>
        </message>
        <message>
            <source>Reading the day from the calendar…</source>
            <translation>カレンダーから一日を読み込んでいます…</translation>
        </message>
        <message>
            <source>the file is larger than 16 MiB</source>
            <translation>ファイルが 16 MiB を超えています</translation>
        </message>
    </context>
    <context>
        <name>CalendarPublisherLoader</name>
        <message>
            <source>Publish to Calendar</source>
            <translation>カレンダーに公開</translation>
        </message>
        <message>
            <source>Publishing to a calendar is not available: its part of the program cannot be loaded.
%1</source>
            <translation>カレンダーへの公開は使えません：プログラムのその部分を読み込めません。
%1</translation>
        </message>
        <message>
            <source>Importing from a calendar is not available: its part of the program cannot be loaded.
%1</source>
            <translation>カレンダーからの取り込みは使えません：プログラムのその部分を読み込めません。
%1</translation>
        </message>
        <message>
            <source>Import from Calendar</source>
            <translation>カレンダーから取り込み</translation>
        </message>
    </context>
    <context>
        <name>CalendarView</name>
        <message>
            <source>Calendar</source>
            <translation>カレンダー</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>今日</translation>
        </message>
    </context>
    <context>
        <name>ClockView</name>
        <message>
            <source>  SEC</source>
            <translation>  SEC</translation>
        </message>
    </context>
    <context>
        <name>ConflictDialog</name>
        <message>
            <source>  Fill the gaps with free items</source>
            <translation>  空き時間を自由で埋める</translation>
        </message>
        <message>
            <source>  End each item where the next one starts</source>
            <translation>  次のスケジュールの開始時刻で終える</translation>
        </message>
        <message>
            <source>ConflictDialog</source>
            <translation>ConflictDialog</translation>
        </message>
        <message>
            <source>conflictText</source>
            <translation>conflictText</translation>
        </message>
        <message>
            <source>  Adjust the schedule</source>
            <translation>  スケジュールを修正する</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Schedule Error</source>
            <translation>スケジュール エラー</translation>
        </message>
        <message>
            <source>  Discard the changes and Re-schedule</source>
            <translation>  スケジュールを始からやり直す</translation>
        </message>
        <message>
            <source>  Cancel the changes and Quit</source>
            <translation>  変更をキャンセルして編集モードを終える</translation>
        </message>
        <message>
            <source> This is not chronologically scheduled.</source>
            <translation> スケジュール時間が不連続になっています。</translation>
        </message>
        <message>
            <source> Schedules are conflicted.</source>
            <translation> スケジュールが重なっています。</translation>
        </message>
        <message>
            <source> There is not-scheduled time.</source>
            <translation> スケジュールされていない時間があります。</translation>
        </message>
        <message>
            <source> Total schedule time is over 24 hours.</source>
            <translation> 合計スケジュール時間が２４時間を超えています。</translation>
        </message>
    </context>
    <context>
        <name>CurrentItemView</name>
        <message>
            <source>Current Item: %1</source>
            <translation>現在の項目：%1</translation>
        </message>
        <message>
            <source>Current Item</source>
            <translation>現在のスケジュール</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>項目</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>開始時刻</translation>
        </message>
        <message>
            <source>End</source>
            <translation>終了時刻</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>残り時間</translation>
        </message>
    </context>
    <context>
        <name>DayFileCommands</name>
        <message>
            <source>Exit</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>All Scheduler Files (*.dts *.dtw);;Schedule File (*.dts);;Week Schedule File (*.dtw);;All Files (*)</source>
            <translation>すべてのスケジューラー・ファイル (*.dts *.dtw);;スケジュール・ファイル (*.dts);;週間スケジュール・ファイル (*.dtw);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Scheduler File (*.dts);;All Files (*)</source>
            <translation>スケジューラー・ファイル (*.dts);;すべてのファイル (*)</translation>
        </message>
    </context>
    <context>
        <name>DayRecovery</name>
        <message>
            <source>Unsaved Changes</source>
            <translation>保存されていない変更</translation>
        </message>
        <message>
            <source>a new day</source>
            <translation>新しい一日</translation>
        </message>
        <message>
            <source>Restore the unsaved changes to %1 (last edited %2)?</source>
            <translation>%1 の保存されていない変更を復元しますか? (最終編集 %2)</translation>
        </message>
        <message>
            <source>Tidemark ended before they were saved. Yes restores them as unsaved changes, No discards them, Cancel asks again at the next start.</source>
            <translation>Tidemark は変更を保存する前に終了しました。「はい」で未保存の変更として復元し、「いいえ」で破棄し、「キャンセル」で次回の起動時にもう一度確認します。</translation>
        </message>
    </context>
    <context>
        <name>DayViews</name>
        <message>
            <source>Week Schedule Count</source>
            <translation>週間スケジュール集計</translation>
        </message>
    </context>
    <context>
        <name>DbusNotifier</name>
        <message>
            <source>Snooze</source>
            <translation>スヌーズ</translation>
        </message>
        <message>
            <source>Stop Alarm Sound</source>
            <translation>アラーム音 停止</translation>
        </message>
    </context>
    <context>
        <name>DefaultItemNames</name>
        <message>
            <source>Free</source>
            <translation>自由</translation>
        </message>
        <message>
            <source>Sleep</source>
            <translation>就寝</translation>
        </message>
        <message>
            <source>Breakfast</source>
            <translation>朝食</translation>
        </message>
        <message>
            <source>Lunch</source>
            <translation>昼食</translation>
        </message>
        <message>
            <source>Dinner</source>
            <translation>夕食</translation>
        </message>
        <message>
            <source>Break</source>
            <translation>休憩</translation>
        </message>
        <message>
            <source>Exercise</source>
            <translation>運動</translation>
        </message>
        <message>
            <source>Study</source>
            <translation>勉強</translation>
        </message>
        <message>
            <source>Work</source>
            <translation>仕事</translation>
        </message>
        <message>
            <source>Waking Up</source>
            <translation>起床</translation>
        </message>
        <message>
            <source>Walking</source>
            <translation>散歩</translation>
        </message>
    </context>
    <context>
        <name>FramePopup</name>
        <message>
            <source>Item: </source>
            <translation>項目 ： </translation>
        </message>
        <message>
            <source>Time: </source>
            <translation>時間 ： </translation>
        </message>
        <message>
            <source>Memo: </source>
            <translation>メモ ： </translation>
        </message>
        <message>
            <source> ~ </source>
            <translation> ～ </translation>
        </message>
    </context>
    <context>
        <name>DayFileCommands</name>
        <message>
            <source>Exit</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>All Tidemark Files (*.dts *.dtw);;Schedule Files (*.dts);;Week Schedule Files (*.dtw);;All Files (*)</source>
            <translation>すべてのスケジューラー・ファイル (*.dts *.dtw);;スケジュール・ファイル (*.dts);;週間スケジュール・ファイル (*.dtw);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Schedule Files (*.dts);;All Files (*)</source>
            <translation>スケジューラー・ファイル (*.dts);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Import from Calendar</source>
            <translation>カレンダーから取り込み</translation>
        </message>
        <message>
            <source>The imported day does not pass the check:</source>
            <translation>取り込んだスケジュールはチェックを通りません:</translation>
        </message>
        <message>
            <source>%1

The file holds %2 items; a day holds %3, so the first %3 are shown.</source>
            <translation>%1

このファイルには %2 個の項目がありますが、1 日に入るのは %3 個なので、最初の %3 個を表示します。</translation>
        </message>
        <message>
            <source>%1

The file holds %2 items and the day keeps %3: saving drops the other %4 from the file (the previous file stays as its backup).
Save all the same?</source>
            <translation>%1

このファイルには %2 個の項目がありますが、1 日に残るのは %3 個です。保存すると残りの %4 個がファイルから消えます（以前のファイルはバックアップとして残ります）。
それでも保存しますか？</translation>
        </message>
    </context>
    <context>
        <name>DayViews</name>
        <message>
            <source>Week Schedule Count</source>
            <translation>週間スケジュール集計</translation>
        </message>
    </context>
    <context>
        <name>HelpBook</name>
        <message>
            <source>help/en/index.html</source>
            <translation>help/index.html</translation>
        </message>
        <message>
            <source>No web browser showed the help, so it is shown here. (%1)</source>
            <translation>Web ブラウザーでヘルプを表示できなかったため、ここに表示します。(%1)</translation>
        </message>
        <message>
            <source>xdg-open refused its command line.</source>
            <translation>xdg-open がコマンド行を受け付けませんでした。</translation>
        </message>
        <message>
            <source>xdg-open did not find the file.</source>
            <translation>xdg-open がファイルを見つけられませんでした。</translation>
        </message>
        <message>
            <source>xdg-open found no application to show it.</source>
            <translation>xdg-open が表示するアプリケーションを見つけられませんでした。</translation>
        </message>
        <message>
            <source>The application chosen by xdg-open failed.</source>
            <translation>xdg-open が選んだアプリケーションが失敗しました。</translation>
        </message>
        <message>
            <source>xdg-open failed (exit code %1).</source>
            <translation>xdg-open が失敗しました (終了コード %1)。</translation>
        </message>
        <message>
            <source>xdg-open could not be started: %1</source>
            <translation>xdg-open を起動できませんでした: %1</translation>
        </message>
        <message>
            <source>xdg-open stopped unexpectedly.</source>
            <translation>xdg-open が予期せず終了しました。</translation>
        </message>
        <message>
            <source>No application opened it.</source>
            <translation>開くアプリケーションがありませんでした。</translation>
        </message>
    </context>
    <context>
        <name>InsertAtDialog</name>
        <message>
            <source>Insert At</source>
            <translation>時刻を指定して挿入</translation>
        </message>
        <message>
            <source>&amp;Start:</source>
            <translation>開始時刻(&amp;S):</translation>
        </message>
        <message>
            <source>&amp;Duration:</source>
            <translation>時間(&amp;D):</translation>
        </message>
        <message>
            <source>&amp;Item name:</source>
            <translation>スケジュール名(&amp;I):</translation>
        </message>
    </context>
    <context>
        <name>LogindSleepWatcher</name>
        <message>
            <source>Stopping the alarm sound before the computer sleeps</source>
            <translation>コンピューターのスリープ前にアラーム音を止めます</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Schedule Title</source>
            <translation>スケジュールのタイトル</translation>
        </message>
        <message>
            <source>I&amp;nsert At...</source>
            <translation>時刻を指定して挿入(&amp;N)...</translation>
        </message>
        <message>
            <source>Printer Setup</source>
            <translation>プリンタの設定</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>ファイル(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>新規作成(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>開く(&amp;O)...</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>上書き保存(&amp;S)</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <translation>名前を付けて保存(&amp;A)...</translation>
        </message>
        <message>
            <source>Page Set&amp;up...</source>
            <translation>ページの設定(&amp;U)...</translation>
        </message>
        <message>
            <source>P&amp;rinter Setup...</source>
            <translation>プリンタの設定(&amp;R)...</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>印刷(&amp;P)...</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>終了(&amp;X)</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>編集(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>コピー(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>貼り付け(&amp;P)</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>切り取り(&amp;X)</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>スケジュール削除(&amp;R)</translation>
        </message>
        <message>
            <source>Se&amp;quential Times</source>
            <translation>連続時刻設定(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>表示(&amp;V)</translation>
        </message>
        <message>
            <source>&amp;List</source>
            <translation>リスト(&amp;L)</translation>
        </message>
        <message>
            <source>&amp;Pie Graph</source>
            <translation>円グラフ(&amp;P)</translation>
        </message>
        <message>
            <source>&amp;Count</source>
            <translation>集計(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Week Schedule Count</source>
            <translation>週間スケジュール集計(&amp;W)</translation>
        </message>
        <message>
            <source>S&amp;kin Mode</source>
            <translation>スキン表示(&amp;K)</translation>
        </message>
        <message>
            <source>&amp;Graph Scale Every Hour</source>
            <translation>グラフ 毎時刻表示(&amp;G)</translation>
        </message>
        <message>
            <source>Current Time Ma&amp;rk</source>
            <translation>現在時刻マーク(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;12 Hours</source>
            <translation>１２Ｈ(&amp;1)</translation>
        </message>
        <message>
            <source>&amp;24 Hours</source>
            <translation>２４Ｈ(&amp;2)</translation>
        </message>
        <message>
            <source>&amp;Seconds</source>
            <translation>秒表示(&amp;S)</translation>
        </message>
        <message>
            <source>Re&amp;member the View</source>
            <translation>表示タイプ記憶(&amp;M)</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>言語(&amp;L)</translation>
        </message>
        <message>
            <source>&amp;Alarm</source>
            <translation>アラーム(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Sound Alarm</source>
            <translation>サウンド アラーム(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Mail Alarm</source>
            <translation>メール アラーム(&amp;M)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>ヘルプ(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;Contents</source>
            <translation>目次(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Size</source>
            <translation>サイズ(&amp;S)</translation>
        </message>
        <message>
            <source>Size &amp;L</source>
            <translation>サイズ L(&amp;L)</translation>
        </message>
        <message>
            <source>Size &amp;S</source>
            <translation>サイズ S(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Original Size</source>
            <translation>元のサイズ (&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Transparency</source>
            <translation>透過度(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;1</source>
            <translation>１(&amp;1)</translation>
        </message>
        <message>
            <source>&amp;2</source>
            <translation>２(&amp;2)</translation>
        </message>
        <message>
            <source>&amp;3</source>
            <translation>３(&amp;3)</translation>
        </message>
        <message>
            <source>&amp;4</source>
            <translation>４(&amp;4)</translation>
        </message>
        <message>
            <source>&amp;5</source>
            <translation>５(&amp;5)</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>開</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保</translation>
        </message>
        <message>
            <source>Wk</source>
            <translation>週</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>作成</translation>
        </message>
        <message>
            <source>End Edit</source>
            <translation>作成 終了</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Read at start</source>
            <translation>起動時読込み</translation>
        </message>
        <message>
            <source>TODAY</source>
            <translation>今日</translation>
        </message>
        <message>
            <source>Opens an existing file.</source>
            <translation>開く|既存のファイルを開く</translation>
        </message>
        <message>
            <source>Saves the file under a new name.</source>
            <translation>名前を付けて保存|現在のファイルに新しい名前をつけて保存</translation>
        </message>
        <message>
            <source>Start from the Previous End, Keep the Duration (&amp;J)</source>
            <translation>開始時刻 &lt;- 直前の終了時間／時間固定(&amp;J)</translation>
        </message>
        <message>
            <source>Start from the Previous End, Keep the End (&amp;K)</source>
            <translation>開始時刻 &lt;- 直前の終了時間／終了時刻固定(&amp;K)</translation>
        </message>
        <message>
            <source>End at the Next Start, Keep the Duration (&amp;O)</source>
            <translation>終了時刻 &lt;- 直後の開始時間／時間固定(&amp;O)</translation>
        </message>
        <message>
            <source>End at the Next Start, Keep the Start (&amp;P)</source>
            <translation>終了時刻 &lt;- 直後の開始時間／開始時間固定(&amp;P)</translation>
        </message>
        <message>
            <source>&amp;Import from Calendar...</source>
            <translation>カレンダーから取り込み(&amp;I)...</translation>
        </message>
        <message>
            <source>Pu&amp;blish to Calendar...</source>
            <translation>カレンダーに公開(&amp;B)...</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>元に戻す(&amp;U)</translation>
        </message>
        <message>
            <source>Red&amp;o</source>
            <translation>やり直し(&amp;O)</translation>
        </message>
        <message>
            <source>Cl&amp;ock</source>
            <translation>時計表示(&amp;O)</translation>
        </message>
        <message>
            <source>Not today: %1 is shown; the clock and alarms follow %2</source>
            <translation>今日ではありません：%1 を表示中。時計とアラームは今日の %2 に従います</translation>
        </message>
        <message>
            <source>&amp;Exit Scheduling Mode</source>
            <translation>スケジュール作成 終了(&amp;E)</translation>
        </message>
        <message>
            <source>Enter Schedulin&amp;g Mode</source>
            <translation>スケジュール作成(&amp;G)</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>スケジュール追加(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation>スケジュール挿入(&amp;I)</translation>
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation>削除(&amp;D)</translation>
        </message>
        <message>
            <source>Cancel C&amp;hanges</source>
            <translation>&amp;キャンセル</translation>
        </message>
        <message>
            <source>Start, End ← Pre&amp;vious End, Next Start</source>
            <translation>開始、終了時刻　&lt;- 直前、直後時刻(&amp;V)</translation>
        </message>
        <message>
            <source>Start ← Previous End, Keep &amp;Duration</source>
            <comment>action</comment>
            <translation>開始時刻 &lt;- 直前の終了時間／時間固定(&amp;J)</translation>
        </message>
        <message>
            <source>Start ← Previous End, Keep &amp;End</source>
            <comment>action</comment>
            <translation>開始時刻 &lt;- 直前の終了時間／終了時刻固定(&amp;K)</translation>
        </message>
        <message>
            <source>End ← Next Start, Keep D&amp;uration</source>
            <comment>action</comment>
            <translation>終了時刻 &lt;- 直後の開始時間／時間固定(&amp;O)</translation>
        </message>
        <message>
            <source>End ← Next Start, Keep &amp;Start</source>
            <comment>action</comment>
            <translation>終了時刻 &lt;- 直後の開始時間／開始時間固定(&amp;P)</translation>
        </message>
        <message>
            <source>Start ← Previous End, Keep &amp;Duration</source>
            <comment>pop-up item</comment>
            <translation>開始時刻 &lt;- 直前の終了時刻／時間固定(&amp;J)</translation>
        </message>
        <message>
            <source>Start ← Previous End, Keep &amp;End</source>
            <comment>pop-up item</comment>
            <translation>開始時刻 &lt;- 直前の終了時刻／終了時刻固定(&amp;K)</translation>
        </message>
        <message>
            <source>End ← Next Start, Keep D&amp;uration</source>
            <comment>pop-up item</comment>
            <translation>終了時刻 &lt;- 直後の開始時刻／時間固定(&amp;O)</translation>
        </message>
        <message>
            <source>End ← Next Start, Keep &amp;Start</source>
            <comment>pop-up item</comment>
            <translation>終了時刻 &lt;- 直後の開始時刻／開始時刻固定(&amp;P)</translation>
        </message>
        <message>
            <source>&amp;Timeline(Vertical) Graph</source>
            <translation>時間軸（縦）グラフ(&amp;T)</translation>
        </message>
        <message>
            <source>Week &amp;Bar</source>
            <translation>週間表示(&amp;X)</translation>
        </message>
        <message>
            <source>&amp;Popup Alarm</source>
            <translation>ポップアップ アラーム(&amp;P)</translation>
        </message>
        <message>
            <source>Stop &amp;Alarm Sound</source>
            <translation>アラーム音 停止(&amp;Q)</translation>
        </message>
        <message>
            <source>Alarm &amp;Configuration...</source>
            <translation>アラーム設定(&amp;C)...</translation>
        </message>
        <message>
            <source>Create &amp;Weekly Schedule</source>
            <translation>週間スケジュール作成(&amp;W)</translation>
        </message>
        <message>
            <source>Week Schedule File Read at &amp;Start-up...</source>
            <translation>起動時読込ファイル設定(&amp;O)...</translation>
        </message>
        <message>
            <source>&amp;About Tidemark</source>
            <translation>バージョン情報</translation>
        </message>
        <message>
            <source>Stay &amp;on Top</source>
            <translation>常に手前に表示(&amp;V)</translation>
        </message>
        <message>
            <source>Size M&amp;1</source>
            <translation>サイズ M１(&amp;M)</translation>
        </message>
        <message>
            <source>Size M&amp;2</source>
            <translation>サイズ M２(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;0 – Opaque</source>
            <translation>０－透過無し(&amp;0)</translation>
        </message>
        <message>
            <source>&amp;Normal Mode</source>
            <translation>通常モードに戻る</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <comment>skin mode</comment>
            <translation>アプリケーションを終了する(&amp;X)</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>挿入</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Cancel Changes</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Stop Alarm Sound</source>
            <translation>アラーム音 停止</translation>
        </message>
    </context>
    <context>
        <name>MemoPanel</name>
        <message>
            <source>A memo holds up to %1 characters.</source>
            <translation>入力可能文字数は%1文字までです。</translation>
        </message>
    </context>
    <context>
        <name>Messages</name>
        <message>
            <source>Error</source>
            <translation>エラー</translation>
        </message>
        <message>
            <source>System Error</source>
            <translation>システム・エラー</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新規作成</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>開く</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>上書き保存</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>名前を付けて保存</translation>
        </message>
        <message>
            <source>You have no permission to use the file.</source>
            <translation>このファイルを使う権限がありません。</translation>
        </message>
        <message>
            <source>It is not a regular file (it is a folder or a special file).</source>
            <translation>通常のファイルではありません（フォルダーまたは特殊なファイルです）。</translation>
        </message>
        <message>
            <source>The folder is not writable. The file was not saved.</source>
            <translation>フォルダーに書き込めません。ファイルは保存されていません。</translation>
        </message>
        <message>
            <source>The disk is full. The file was not saved.</source>
            <translation>ディスクの空きが足りません。ファイルは保存されていません。</translation>
        </message>
        <message>
            <source>Writing the file failed. The file was not saved.</source>
            <translation>ファイルを書き込めませんでした。ファイルは保存されていません。</translation>
        </message>
        <message>
            <source>Tidemark is already running but does not answer.</source>
            <translation>Tidemark は既に起動していますが、応答がありません。</translation>
        </message>
        <message>
            <source>The changes made while scheduling would be lost. Do you want to save them first?</source>
            <translation>スケジュール作成中の変更は失われます。先に保存しますか？</translation>
        </message>
        <message>
            <source>The file has been changed by another program since it was opened. Do you want to overwrite it? Choose No to save under a new name.</source>
            <translation>ファイルは開いた後に他のプログラムで変更されています。上書きしますか？「いいえ」を選ぶと別の名前で保存します。</translation>
        </message>
        <message>
            <source>The file has been changed by another program. Do you want to read it again?</source>
            <translation>ファイルは他のプログラムで変更されています。読み込み直しますか？</translation>
        </message>
        <message>
            <source>No Error.</source>
            <translation>エラーはありません。</translation>
        </message>
        <message>
            <source>Canceled.</source>
            <translation>キャンセルされました。</translation>
        </message>
        <message>
            <source>Can't handle the file.</source>
            <translation>ファイル処理エラー。</translation>
        </message>
        <message>
            <source>Can't open the file.</source>
            <translation>ファイルは開けません。</translation>
        </message>
        <message>
            <source>Can't create the file.</source>
            <translation>ファイル作成出来ません。</translation>
        </message>
        <message>
            <source>Can't copy the file.</source>
            <translation>コピー出来ません。</translation>
        </message>
        <message>
            <source>Can't find the file to be copied.</source>
            <translation>コピー元ファイルが見つかりません。</translation>
        </message>
        <message>
            <source> already exists. Replace the file?</source>
            <translation> は既に存在します。既存のファイルを置換えますか？</translation>
        </message>
        <message>
            <source>The file doesn't exist.</source>
            <translation>ファイルが見つかりません。</translation>
        </message>
        <message>
            <source>The weekly schedule file doesn't open.</source>
            <translation>週間スケジュールファイルは読込まれていません。</translation>
        </message>
        <message>
            <source>Read-Only file cannot be saved. Please save as a new file.</source>
            <translation>読み取り専用ファイルです。別の名前を付けて保存して下さい。</translation>
        </message>
        <message>
            <source>Can't find the help file.</source>
            <translation>ヘルプファイルが見つかりません。</translation>
        </message>
        <message>
            <source>It is not a Scheduler file.</source>
            <translation>スケジューラー・ファイルではありません。</translation>
        </message>
        <message>
            <source>It is not a correct file, or the file is corrupted.</source>
            <translation>正しいファイルではないか、またはファイルが壊れてる可能性があります。</translation>
        </message>
        <message>
            <source>The schedule was changed. Save the schedule?</source>
            <translation>スケジューラーは変更されています。変更を保存しますか？</translation>
        </message>
        <message>
            <source>Quit the scheduling and open a file?</source>
            <translation>スケジュール作成を中止してファイルを開きますか？</translation>
        </message>
        <message>
            <source>It is not a Week Schedule file.</source>
            <translation>週間スケジュール・ファイルではありません。</translation>
        </message>
        <message>
            <source>No valid schedule file in the Week Schedule file.</source>
            <translation>有効なスケジュール・ファイルが週間スケジュール・ファイルにありません。</translation>
        </message>
        <message>
            <source>No Auto Read weekly schedule file is defined.</source>
            <translation>起動時読込週間スケジュール・ファイルが設定されていません。</translation>
        </message>
        <message>
            <source>The schedule is full.</source>
            <translation>スケジューラーは一杯です。追加できません。</translation>
        </message>
        <message>
            <source>The scheduling mode disables to switch the view.</source>
            <translation>スケジュール作成／変更中は他の表示へ切替えられません。</translation>
        </message>
        <message>
            <source>Do you restore the created/updated schedule?</source>
            <translation>作成／変更したスケジュールを元に戻しますか？</translation>
        </message>
        <message>
            <source>Cancel the scheduling and create a new?</source>
            <translation>変更をキャンセルし、新規スケジュールを作成しますか？</translation>
        </message>
        <message>
            <source>Not found the alarm sound file.</source>
            <translation>指定されたアラーム サウンド ファイルが見つかりません。</translation>
        </message>
        <message>
            <source>The alarm sound file cannot be reproduced.</source>
            <translation>指定されたアラーム サウンド ファイルは再生できません。</translation>
        </message>
        <message>
            <source>Please select a file with the file button.</source>
            <translation>ファイル選択ボタンで指定してください。</translation>
        </message>
    </context>
    <context>
        <name>MissedAlarms</name>
        <message>
            <source>%1 ended at %2</source>
            <translation>%1 は %2 に終了</translation>
        </message>
        <message>
            <source>%1: %2 min before its end at %3</source>
            <translation>%1：%3 の終了 %2 分前</translation>
        </message>
        <message>
            <source>and %1 more</source>
            <translation>ほか %1 件</translation>
        </message>
        <message>
            <source>While the computer slept: %1</source>
            <translation>スリープ中のアラーム：%1</translation>
        </message>
        <message>
            <source>Skipped when the clock moved ahead: %1</source>
            <translation>時計が進んだため鳴らなかったアラーム：%1</translation>
        </message>
        <message>
            <source>Skipped by the change to daylight saving time: %1</source>
            <translation>夏時間への切り替えで鳴らなかったアラーム：%1</translation>
        </message>
    </context>
    <context>
        <name>DayFitting</name>
        <message>
            <source>%1 cut to %2 characters (%3 left out: &quot;%4&quot;)</source>
            <translation>%1 を %2 文字に切り詰めました (省いた %3 文字: &quot;%4&quot;)</translation>
        </message>
        <message>
            <source>%1: has no name; named &quot;%2&quot;</source>
            <translation>%1: 名前がないため &quot;%2&quot; と名付けました</translation>
        </message>
        <message>
            <source>%1: the item name</source>
            <translation>%1: スケジュール名</translation>
        </message>
        <message>
            <source>%1: the memo</source>
            <translation>%1: メモ</translation>
        </message>
        <message>
            <source>the title</source>
            <translation>タイトル</translation>
        </message>
        <message>
            <source>%1 at %2 left out: a day holds %3 frames</source>
            <translation>%2 の %1 を省きました: 一日に入るのは %3 件までです</translation>
        </message>
    </context>
    <context>
        <name>PlanCheckReport</name>
        <message>
            <source>meets the previous frame</source>
            <translation>前の枠に続く</translation>
        </message>
        <message>
            <source>overlaps the previous frame</source>
            <translation>前の枠と重なる</translation>
        </message>
        <message>
            <source>leaves a gap after the previous frame</source>
            <translation>前の枠との間が空く</translation>
        </message>
        <message>
            <source>meets the next frame</source>
            <translation>次の枠に続く</translation>
        </message>
        <message>
            <source>overlaps the next frame</source>
            <translation>次の枠と重なる</translation>
        </message>
        <message>
            <source>leaves a gap before the next frame</source>
            <translation>次の枠との間が空く</translation>
        </message>
        <message>
            <source>starts: %1; ends: %2</source>
            <translation>開始: %1、終了: %2</translation>
        </message>
        <message>
            <source>%1  %2-%3  %4  code %5: %6</source>
            <translation>%1  %2-%3  %4  コード %5: %6</translation>
        </message>
        <message>
            <source>Total: %1%2</source>
            <translation>合計: %1%2</translation>
        </message>
        <message>
            <source> (over 24 hours)</source>
            <translation>（24時間を超えています）</translation>
        </message>
        <message>
            <source>The day is consistent.</source>
            <translation>スケジュールは連続しています。</translation>
        </message>
        <message>
            <source>The day is not consistent: %1 frame(s) with a gap or an overlap%2.</source>
            <translation>スケジュールは連続していません: 間が空くか重なる枠が %1 個%2。</translation>
        </message>
        <message>
            <source>, total over 24 hours</source>
            <translation>、合計が24時間を超えています</translation>
        </message>
    </context>
    <context>
        <name>PlanFixes</name>
        <message>
            <source>"%1" %2-%3 runs past the start of "%4" at %5.</source>
            <translation>「%1」%2-%3 が「%4」の開始 %5 を過ぎています。</translation>
        </message>
        <message>
            <source>Nothing is planned from %1 to %2, between "%3" and "%4".</source>
            <translation>%1 から %2 まで (「%3」と「%4」の間) に予定がありません。</translation>
        </message>
    </context>
    <context>
        <name>PrintCommands</name>
        <message>
            <source>Printing is not available: Tidemark could not load its print module.</source>
            <translation>印刷できません: Tidemark の印刷モジュールを読み込めませんでした。</translation>
        </message>
        <message>
            <source>Printer Setup</source>
            <translation>プリンタの設定</translation>
        </message>
    </context>
    <context>
        <name>PrinterSession</name>
        <message>
            <source>Print to PDF File</source>
            <translation>PDF ファイルに印刷</translation>
        </message>
        <message>
            <source>PDF Files (*.pdf)</source>
            <translation>PDF ファイル (*.pdf)</translation>
        </message>
    </context>
    <context>
        <name>PublishDialog</name>
        <message>
            <source>Publish to Calendar</source>
            <translation>カレンダーに公開</translation>
        </message>
        <message>
            <source>(kept in the secret store)</source>
            <translation>（シークレットストアに保存されます）</translation>
        </message>
        <message>
            <source>Calendar address (CalDAV):</source>
            <translation>カレンダーのアドレス (CalDAV):</translation>
        </message>
        <message>
            <source>Certificate authority file:</source>
            <translation>認証局の証明書ファイル:</translation>
        </message>
        <message>
            <source>User:</source>
            <translation>ユーザー:</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>パスワード:</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>日付:</translation>
        </message>
        <message>
            <source>Publish</source>
            <translation>公開</translation>
        </message>
    </context>
    <context>
        <name>PublishProgress</name>
        <message>
            <source>Publish to Calendar</source>
            <translation>カレンダーに公開</translation>
        </message>
        <message>
            <source>Publishing the day to the calendar…</source>
            <translation>一日をカレンダーに公開しています…</translation>
        </message>
    </context>
    <context>
        <name>RemovalTool</name>
        <message>
            <source>The Tidemark settings file will be removed.</source>
            <translation>タイドマーク 設定 ファイル を削除します。</translation>
        </message>
        <message>
            <source>The Tidemark settings file was removed.</source>
            <translation>タイドマーク設定ファイルを削除しました。</translation>
        </message>
        <message>
            <source>The Tidemark settings file has already been removed.</source>
            <translation>タイドマーク設定ファイルを既に削除されています。</translation>
        </message>
        <message>
            <source>The Tidemark settings file could not be removed.</source>
            <translation>タイドマーク設定ファイルを削除出来ませんでした。</translation>
        </message>
    </context>
    <context>
        <name>RemovalWindow</name>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>O K</translation>
        </message>
    </context>
    <context>
        <name>ScheduleColumns</name>
        <message>
            <source>Color</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Start Time</source>
            <translation>開始時刻</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>項目</translation>
        </message>
        <message>
            <source>End Time</source>
            <translation>終了時刻</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source> Memo</source>
            <translation> メモ</translation>
        </message>
    </context>
    <context>
        <name>SettingsFile</name>
        <message>
            <source>The settings file could not be read in full:</source>
            <translation>設定ファイルを完全には読み込めませんでした:</translation>
        </message>
        <message>
            <source>The settings file holds values outside their range:</source>
            <translation>設定ファイルに範囲外の値がありました:</translation>
        </message>
        <message>
            <source>Kept: %1.</source>
            <translation>読み込んだ設定: %1。</translation>
        </message>
        <message>
            <source>Back to their defaults: %1.</source>
            <translation>既定値に戻した設定: %1。</translation>
        </message>
        <message>
            <source>Values set back into their range: %1.</source>
            <translation>範囲内に戻した値: %1 個。</translation>
        </message>
        <message>
            <source>Before the settings are written again, the file as it was is kept as %1.</source>
            <translation>設定を次に書き込む前に、元のファイルを %1 として残します。</translation>
        </message>
        <message>
            <source>window and view</source>
            <translation>ウィンドウと表示</translation>
        </message>
        <message>
            <source>alarms</source>
            <translation>アラーム</translation>
        </message>
        <message>
            <source>week auto-open</source>
            <translation>週間スケジュールの自動読み込み</translation>
        </message>
        <message>
            <source>recent files</source>
            <translation>最近使ったファイル</translation>
        </message>
        <message>
            <source>none</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>, </source>
            <translation>、</translation>
        </message>
    </context>
    <context>
        <name>SideGraphView</name>
        <message>
            <source>Pie Graph</source>
            <translation>円グラフ</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>集計</translation>
        </message>
        <message>
            <source>Timeline(Vertical) Graph</source>
            <translation>時間軸（縦）グラフ</translation>
        </message>
    </context>
    <context>
        <name>TidemarkApplication</name>
        <message>
            <source>Alarms missed during sleep</source>
            <translation>スリープ中に鳴らなかったアラーム</translation>
        </message>
        <message>
            <source>Missed alarms</source>
            <translation>逃したアラーム</translation>
        </message>
    </context>
    <context>
        <name>TidemarkFileTypes</name>
        <message>
            <source>Schedule File</source>
            <translation>スケジュール・ファイル</translation>
        </message>
        <message>
            <source>Week Schedule File</source>
            <translation>週間スケジュール・ファイル</translation>
        </message>
    </context>
    <context>
        <name>TrayIcon</name>
        <message>
            <source>&amp;Hide Window</source>
            <translation>ウィンドウを隠す(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;Show Window</source>
            <translation>ウィンドウを表示(&amp;S)</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>終了(&amp;X)</translation>
        </message>
        <message>
            <source>Stop &amp;Alarm Sound</source>
            <translation>アラーム音 停止(&amp;T)</translation>
        </message>
        <message>
            <source>Alarms &amp;On</source>
            <translation>アラーム オン(&amp;A)</translation>
        </message>
    </context>
    <context>
        <name>TrayToolTip</name>
        <message>
            <source>%1: %2 min left</source>
            <translation>%1：残り %2 分</translation>
        </message>
        <message>
            <source>%1: %2 h %3 min left</source>
            <translation>%1：残り %2 時間 %3 分</translation>
        </message>
    </context>
    <context>
        <name>VersionDialog</name>
        <message>
            <source>About Tidemark</source>
            <translation>タイド マーク バージョン情報</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>O K</translation>
        </message>
    </context>
    <context>
        <name>WeekScheduleDialog</name>
        <message>
            <source>%1: Choose a Schedule File</source>
            <translation>%1：スケジュールファイルを選ぶ</translation>
        </message>
        <message>
            <source>Week Schedule Files (*.dtw);;All Files (*)</source>
            <translation>週間スケジュール・ファイル (*.dtw);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Schedule Files (*.dts);;All Files (*)</source>
            <translation>スケジュール・ファイル (*.dts);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Create Week Schedule</source>
            <translation>週間スケジュール作成</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新規作成</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>開く</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>上書き保存</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>名前を付けて保存</translation>
        </message>
        <message>
            <source>Open the &amp;Week Schedule File Read at Start-up</source>
            <translation>起動時読込週間スケジュール ファイルを開く(&amp;W)</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Week Schedule File</source>
            <translation>週間スケジュール ファイル</translation>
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
            <source>Tidemark</source>
            <translation>スケジューラー</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>日曜日</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>月曜日</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>火曜日</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>水曜日</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>木曜日</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>金曜日</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>土曜日</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1：%2</translation>
        </message>
        <message>
            <source>Week Schedule File (*.dtw);;All Files (*)</source>
            <translation>週間スケジュール・ファイル (*.dtw);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Schedule File (*.dts);;All Files (*)</source>
            <translation>スケジュール・ファイル (*.dts);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Create Weekly Schedule</source>
            <translation>週間スケジュール作成</translation>
        </message>
        <message>
            <source>The week schedule has been changed. Save the change?</source>
            <translation>週間スケジュールが変更されています。保存しますか？</translation>
        </message>
    </context>
    <context>
        <name>Weekdays</name>
        <message>
            <source>SUN</source>
            <translation>日</translation>
        </message>
        <message>
            <source>MON</source>
            <translation>月</translation>
        </message>
        <message>
            <source>TUE</source>
            <translation>火</translation>
        </message>
        <message>
            <source>WED</source>
            <translation>水</translation>
        </message>
        <message>
            <source>THU</source>
            <translation>木</translation>
        </message>
        <message>
            <source>FRI</source>
            <translation>金</translation>
        </message>
        <message>
            <source>SAT</source>
            <translation>土</translation>
        </message>
    </context>
    <context>
        <name>ImportDialog</name>
        <message>
            <source>Import from Calendar</source>
            <translation>カレンダーから取り込み</translation>
        </message>
        <message>
            <source>From the calendar (CalDAV)</source>
            <translation>カレンダーから (CalDAV)</translation>
        </message>
        <message>
            <source>From an iCalendar file (.ics)</source>
            <translation>iCalendar ファイルから (.ics)</translation>
        </message>
        <message>
            <source>(kept in the secret store)</source>
            <translation>（シークレットストアに保存されます）</translation>
        </message>
        <message>
            <source>Browse...</source>
            <translation>参照...</translation>
        </message>
        <message>
            <source>Calendar address (CalDAV):</source>
            <translation>カレンダーのアドレス (CalDAV):</translation>
        </message>
        <message>
            <source>User:</source>
            <translation>ユーザー:</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>パスワード:</translation>
        </message>
        <message>
            <source>Certificate authority file:</source>
            <translation>認証局の証明書ファイル:</translation>
        </message>
        <message>
            <source>File:</source>
            <translation>ファイル:</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>日付:</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>取り込み</translation>
        </message>
        <message>
            <source>iCalendar Files (*.ics);;All Files (*)</source>
            <translation>iCalendar ファイル (*.ics);;すべてのファイル (*)</translation>
        </message>
    </context>
    <context>
        <name>CalendarFinder</name>
        <message>
            <source>Find the calendar</source>
            <translation>カレンダーを探す</translation>
        </message>
        <message>
            <source>Looking for your calendars…</source>
            <translation>カレンダーを探しています…</translation>
        </message>
        <message>
            <source>No calendar of events was found at %1.</source>
            <translation>%1 に予定のカレンダーは見つかりませんでした。</translation>
        </message>
        <message>
            <source>Calendar:</source>
            <translation>カレンダー:</translation>
        </message>
        <message>
            <source>Find...</source>
            <translation>探す...</translation>
        </message>
        <message>
            <source>(only for a server with its own certificate)</source>
            <translation>（独自の証明書を持つサーバーの場合のみ）</translation>
        </message>
    </context>
    <context>
    <name>GraphPartNames</name>
        <message>
            <source>1 hour</source>
            <translation>1時間</translation>
        </message>
        <message>
            <source>%1 hours</source>
            <translation>%1時間</translation>
        </message>
        <message>
            <source>1 minute</source>
            <translation>1分</translation>
        </message>
        <message>
            <source>%1 minutes</source>
            <translation>%1分</translation>
        </message>
        <message>
            <comment>hours and minutes</comment>
            <source>%1 %2</source>
            <translation>%1%2</translation>
        </message>
        <message>
            <source>%1, %2 to %3, %4</source>
            <translation>%1、%2～%3、%4</translation>
        </message>
        <message>
            <comment>name, total time</comment>
            <source>%1, %2</source>
            <translation>%1、%2</translation>
        </message>
    </context>
    <context>
    <name>ScheduleList</name>
        <message>
            <source>Schedule List</source>
            <translation>スケジュール一覧</translation>
        </message>
        <message>
            <source>Colour: red %1, green %2, blue %3</source>
            <translation>色：赤 %1、緑 %2、青 %3</translation>
        </message>
        <message>
            <source>%1, total %2</source>
            <translation>%1、合計 %2</translation>
        </message>
    </context>
</TS>
