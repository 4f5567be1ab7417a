<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>CMainFrame</name>
    <message>
        <source>ツール バー</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>ビーズ図案</source>
        <translation>Bead pattern</translation>
    </message>
    <message>
        <source>図案のPDF出力</source>
        <translation>Export Pattern as PDF</translation>
    </message>
    <message>
        <source>PDF ファイル (*.pdf)</source>
        <translation>PDF File (*.pdf)</translation>
    </message>
    <message>
        <source>デザインのパレットに、ブランドの色に合わせる色がありません。</source>
        <translation>The design&apos;s palette has no colors to match to a brand.</translation>
    </message>
    <message>
        <source>列 %1, 行 %2</source>
        <translation>Column %1, Row %2</translation>
    </message>
    <message>
        <source>ボード %1</source>
        <translation>Board %1</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>下絵を開く</source>
        <translation>Open Tracing Picture</translation>
    </message>
    <message>
        <source>画像ファイル (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff);;すべてのファイル (*)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff);;All Files (*)</translation>
    </message>
    <message>
        <source>%1 は画像として読めません。</source>
        <translation>%1 cannot be read as a picture.</translation>
    </message>
    <message>
        <source>下絵の濃さ (%):</source>
        <translation>Tracing picture density (%):</translation>
    </message>
    <message>
        <source>このデザインに孤立ビーズはありません。</source>
        <translation>This design has no isolated beads.</translation>
    </message>
    <message>
        <source>孤立ビーズ (上下左右に同じ色のないビーズ): %1 個。ボードに印を付けています。
周りの 8 つに多い色にしますか?</source>
        <translation>Isolated beads (no bead of their color above, below, left or right): %1, marked on the board.
Give each the color most of its 8 neighbours hold?</translation>
    </message>
    <message numerus="yes">
        <source>%n 個のビーズを変えました。</source>
        <translation>
            <numerusform>%n bead changed.</numerusform>
            <numerusform>%n beads changed.</numerusform>
        </translation>
    </message>
    <message>
        <source>この数より少ないビーズにしか使っていない色を、近い色にまとめます:</source>
        <translation>Merge every color used for fewer beads than this into the nearest color kept:</translation>
    </message>
    <message numerus="yes">
        <source>%n 個のビーズを変え、</source>
        <translation>
            <numerusform>%n bead changed, </numerusform>
            <numerusform>%n beads changed, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 色をまとめました。</source>
        <translation>
            <numerusform>%n color merged.</numerusform>
            <numerusform>%n colors merged.</numerusform>
        </translation>
    </message>
    <message>
        <source>図案を印刷しています...</source>
        <translation>Printing the pattern...</translation>
    </message>
    <message>
        <source>図案を書き出しています...</source>
        <translation>Writing the pattern...</translation>
    </message>
    <message>
        <source>色表の追加</source>
        <translation>Add Color Table</translation>
    </message>
    <message>
        <source>色表 (*.csv *.txt)</source>
        <translation>Color tables (*.csv *.txt)</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>色表の名前 (英数字、- と _):</source>
        <translation>Name of the table (letters, digits, - and _):</translation>
    </message>
    <message>
        <source>色表を追加できません。
(%1)</source>
        <translation>The color table cannot be added.
(%1)</translation>
    </message>
    <message>
        <source>色表 %1 を追加しました。ブランドを選ぶところで使えます。</source>
        <translation>The color table %1 was added. It is offered wherever a brand is chosen.</translation>
    </message>
    <message>
        <source>追加した色表はありません。</source>
        <translation>No color table of your own has been added.</translation>
    </message>
    <message>
        <source>色表の削除</source>
        <translation>Remove Color Table</translation>
    </message>
    <message>
        <source>削除する色表(&amp;T):</source>
        <translation>&amp;Table to remove:</translation>
    </message>
    <message>
        <source>色表を削除できません。
(%1)</source>
        <translation>The color table cannot be removed.
(%1)</translation>
    </message>
    <message>
        <source>組み立ての進み具合のファイルが壊れていたため読めませんでした。次の名前で残してあります: %1</source>
        <translation>The building progress file was damaged and could not be read. It was kept under this name: %1</translation>
    </message>
    <message>
        <source>ボード %1: %2 / %3 (%4 %)</source>
        <translation>Board %1: %2 / %3 (%4 %)</translation>
    </message>
    <message>
        <source>実寸: 画面の大きさ合わせがまだです (画面の報告する %1 DPI で表示)</source>
        <translation>True size: the screen is not calibrated (shown at the %1 DPI the screen reports)</translation>
    </message>
    <message>
        <source>クリップボードの画像が大きすぎます。貼り付けられるのは %1 x %1 ピンまでです。</source>
        <translation>The picture on the clipboard is too large. A paste takes at most %1 x %1 pins.</translation>
    </message>
</context>
<context>
    <name>CZUVAApp</name>
    <message>
        <source>ユーザー設定を削除しました。</source>
        <translation>The user settings have been removed.</translation>
    </message>
</context>
<context>
    <name>CZUVABeadChooser</name>
    <message>
        <source>ビーズを選ぶ</source>
        <translation>Choose a Bead</translation>
    </message>
    <message>
        <source>コードか名前 (例: C13、Red)</source>
        <translation>Code or name (e.g. C13, Red)</translation>
    </message>
    <message>
        <source>すべての素材</source>
        <translation>Every material</translation>
    </message>
    <message>
        <source>選ぶ</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>パレットに追加</source>
        <translation>Add to Palette</translation>
    </message>
    <message>
        <source>このビーズを新しい色としてパレットに加える</source>
        <translation>Add this bead to the palette as a new color</translation>
    </message>
    <message>
        <source>パレットはいっぱいです (254 色)</source>
        <translation>The palette is full (254 colors)</translation>
    </message>
    <message>
        <source>シリーズ(&amp;S):</source>
        <translation>&amp;Series:</translation>
    </message>
    <message>
        <source>検索(&amp;F):</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>素材(&amp;M):</source>
        <translation>&amp;Material:</translation>
    </message>
</context>
<context>
    <name>CZUVABuildProgress</name>
    <message numerus="yes">
        <source>デザインが変わったため、%n 個のビーズの印を外しました。</source>
        <translation>
            <numerusform>The design changed: the mark of %n bead was taken off.</numerusform>
            <numerusform>The design changed: the marks of %n beads were taken off.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CZUVABuildView</name>
    <message>
        <source>記号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>このボード</source>
        <translation>This board</translation>
    </message>
    <message>
        <source>デザイン全体</source>
        <translation>Whole design</translation>
    </message>
    <message>
        <source>ビーズがありません</source>
        <translation>No beads</translation>
    </message>
    <message>
        <source>ボード %1    列 %2-%3, 行 %4-%5</source>
        <translation>Board %1    columns %2-%3, rows %4-%5</translation>
    </message>
    <message>
        <source>ボード %1: %2 / %3 (%4 %)</source>
        <translation>Board %1: %2 / %3 (%4 %)</translation>
    </message>
    <message>
        <source>デザイン全体: %1 / %2 (%3 %)</source>
        <translation>Whole design: %1 / %2 (%3 %)</translation>
    </message>
    <message>
        <source>ボード %1 が完成しました。</source>
        <translation>Board %1 is finished.</translation>
    </message>
    <message>
        <source>ボード %1 の記号 %2 のビーズをすべて置きました。</source>
        <translation>All beads of symbol %2 on board %1 are placed.</translation>
    </message>
</context>
<context>
    <name>CZUVADlgCalibrate</name>
    <message>
        <source>画面の大きさ合わせ</source>
        <translation>Calibrate Screen Size</translation>
    </message>
    <message>
        <source>キャッシュカードなどのカード (幅 85.60 mm) か定規を画面の青い棒に当て、棒の右端をドラッグして同じ長さにしてください。矢印キーでも 1 ピクセルずつ動かせます。</source>
        <translation>Hold a bank card (85.60 mm wide) or a ruler against the blue bar on the screen and drag the bar&apos;s right end to the same length. The arrow keys move it one pixel at a time.</translation>
    </message>
    <message>
        <source>当てたものの長さ(&amp;L):</source>
        <translation>&amp;Length held against it:</translation>
    </message>
    <message>
        <source>結果:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>測った値を消す(&amp;R)</source>
        <translation>&amp;Forget Measurement</translation>
    </message>
    <message>
        <source>長さが合っていません</source>
        <translation>The length is out of range</translation>
    </message>
    <message>
        <source>1 mm = %1 ピクセル (%2 DPI)</source>
        <translation>1 mm = %1 pixels (%2 DPI)</translation>
    </message>
</context>
<context>
    <name>CZUVADlgCanvasSize</name>
    <message>
        <source>キャンバスの大きさ</source>
        <translation>Canvas Size</translation>
    </message>
    <message>
        <source>横 (&amp;W):</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>縦 (&amp;H):</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>デザインの位置</source>
        <translation>Where the design stays</translation>
    </message>
    <message>
        <source>ボードの倍数</source>
        <translation>Board multiples</translation>
    </message>
</context>
<context>
    <name>CZUVADlgColor</name>
    <message>
        <source>色指定</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>外す</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>CZUVADlgFromPicture</name>
    <message>
        <source>画像から作成</source>
        <translation>Make from Picture</translation>
    </message>
    <message>
        <source>参照(&amp;B)...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>縦横比を保つ(&amp;K)</source>
        <translation>&amp;Keep aspect ratio</translation>
    </message>
    <message>
        <source>制限なし</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>ディザリング(&amp;D)</source>
        <translation>&amp;Dithering</translation>
    </message>
    <message>
        <source>画像(&amp;P):</source>
        <translation>&amp;Picture:</translation>
    </message>
    <message>
        <source>ピン数 (横 x 縦)(&amp;S):</source>
        <translation>&amp;Size in pins (across x down):</translation>
    </message>
    <message>
        <source>ブランド(&amp;R):</source>
        <translation>B&amp;rand:</translation>
    </message>
    <message>
        <source>素材:</source>
        <translation>Materials:</translation>
    </message>
    <message>
        <source>最大色数(&amp;C):</source>
        <translation>Max &amp;colors:</translation>
    </message>
    <message>
        <source>画像を開く</source>
        <translation>Open Picture</translation>
    </message>
    <message>
        <source>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff);;すべてのファイル (*)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff);;All Files (*)</translation>
    </message>
    <message>
        <source>画像を読み込めませんでした。
%1
%2</source>
        <translation>The picture could not be read.
%1
%2</translation>
    </message>
    <message>
        <source>画像を選んでください。</source>
        <translation>Choose a picture.</translation>
    </message>
    <message>
        <source>選んだ素材のビーズがありません。</source>
        <translation>The brand has no beads of the chosen materials.</translation>
    </message>
    <message>
        <source>%1 x %2 ピン、%3 色</source>
        <translation>%1 x %2 pins, %3 colors</translation>
    </message>
    <message>
        <source>画像ファイルのパスを入力するか、画像をここにドロップ</source>
        <translation>Type a picture&apos;s path, or drop a picture here</translation>
    </message>
    <message>
        <source>残す</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>自動 (四隅の色)</source>
        <translation>Automatic (the corners&apos; color)</translation>
    </message>
    <message>
        <source>クリックした色</source>
        <translation>The color clicked</translation>
    </message>
    <message>
        <source>プレビューのビーズをクリックすると、そのセルの色を背景にします</source>
        <translation>Click a bead of the preview to make its cell&apos;s color the background</translation>
    </message>
    <message>
        <source>孤立ビーズを整理する(&amp;I)</source>
        <translation>Remove &amp;isolated beads</translation>
    </message>
    <message>
        <source>まとめない</source>
        <translation>Do not merge</translation>
    </message>
    <message>
        <source> 個未満</source>
        <translation> beads</translation>
    </message>
    <message>
        <source>背景(&amp;G):</source>
        <translation>Back&amp;ground:</translation>
    </message>
    <message>
        <source>背景の許容差(&amp;T):</source>
        <translation>Background &amp;tolerance:</translation>
    </message>
    <message>
        <source>少ない色をまとめる(&amp;M):</source>
        <translation>&amp;Merge colors with fewer than:</translation>
    </message>
    <message>
        <source>画像をプレビューの下に表示(&amp;U)</source>
        <translation>Picture &amp;under the preview</translation>
    </message>
    <message>
        <source>、孤立ビーズ %1 個、平均の色の差 %2</source>
        <translation>, %1 isolated beads, mean color difference %2</translation>
    </message>
    <message>
        <source>
四隅の色がそろっていないので、背景は残します。</source>
        <translation>
The corners do not share one color: the background is kept.</translation>
    </message>
    <message>
        <source>手持ちのビーズだけで作る</source>
        <translation>Only the beads I own</translation>
    </message>
    <message>
        <source>「手持ちのビーズ」に入力した数より多くはどの色も使いません (ディザリングなし)</source>
        <translation>No color is used more often than its count in Beads Owned (no dithering)</translation>
    </message>
    <message>
        <source>手持ちのビーズが足りません: %1 個要りますが、使える手持ちは %2 個です。</source>
        <translation>Not enough beads owned: the design needs %1, and %2 can be used.</translation>
    </message>
    <message>
        <source>、手持ちのビーズだけ</source>
        <translation>, only beads owned</translation>
    </message>
</context>
<context>
    <name>CZUVADlgImageFile</name>
    <message>
        <source>画像ファイル出力</source>
        <translation>Export Image</translation>
    </message>
    <message>
        <source>ピン数情報を付加する</source>
        <translation>Add the pin counts</translation>
    </message>
</context>
<context>
    <name>CZUVADlgMatchBrand</name>
    <message>
        <source>ブランドの色に合わせる</source>
        <translation>Match to Brand</translation>
    </message>
    <message>
        <source>ブランド(&amp;R):</source>
        <translation>B&amp;rand:</translation>
    </message>
    <message>
        <source>素材:</source>
        <translation>Materials:</translation>
    </message>
</context>
<context>
    <name>CZUVADlgNewFromBeads</name>
    <message>
        <source>ビーズで新規作成</source>
        <translation>New from Beads</translation>
    </message>
    <message>
        <source>シリーズ(&amp;R):</source>
        <translation>Se&amp;ries:</translation>
    </message>
    <message>
        <source>横のピン数(&amp;W):</source>
        <translation>&amp;Width (pegs):</translation>
    </message>
    <message>
        <source>縦のピン数(&amp;H):</source>
        <translation>&amp;Height (pegs):</translation>
    </message>
    <message>
        <source>パレットは %1 色までなので、このシリーズの %2 色のうち最初の %1 色が入ります。</source>
        <translation>A palette holds at most %1 colors: the first %1 of this series' %2 beads go into it.</translation>
    </message>
    <message>
        <source>パレットにこのシリーズの %1 色が入ります。</source>
        <translation>The palette gets this series' %1 beads.</translation>
    </message>
</context>
<context>
    <name>CZUVADlgReplaceColor</name>
    <message>
        <source>色の置き換え</source>
        <translation>Replace Color</translation>
    </message>
    <message>
        <source>置き換える色(&amp;F):</source>
        <translation>Color to &amp;replace:</translation>
    </message>
    <message>
        <source>新しい色(&amp;T):</source>
        <translation>&amp;New color:</translation>
    </message>
    <message>
        <source>外す</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>CZUVADlgStock</name>
    <message>
        <source>手持ちのビーズ</source>
        <translation>Beads Owned</translation>
    </message>
    <message>
        <source>コードか名前の一部</source>
        <translation>part of a code or name</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>コード</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>素材</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>個数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>CSV を読み込む(&amp;I)...</source>
        <translation>&amp;Import CSV...</translation>
    </message>
    <message>
        <source>この図案の分を引く</source>
        <translation>Subtract This Design</translation>
    </message>
    <message>
        <source>シリーズ(&amp;R):</source>
        <translation>Se&amp;ries:</translation>
    </message>
    <message>
        <source>絞り込み(&amp;F):</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>手持ちのビーズの CSV</source>
        <translation>CSV of Beads Owned</translation>
    </message>
    <message>
        <source>CSV ファイル (*.csv *.txt);;すべてのファイル (*)</source>
        <translation>CSV files (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>CSV を読み込めません: %1</source>
        <translation>Cannot import the CSV: %1</translation>
    </message>
    <message>
        <source>CSV のコード &apos;%1&apos; は %2 にありません。</source>
        <translation>The CSV&apos;s code &apos;%1&apos; is not in %2.</translation>
    </message>
    <message>
        <source>%1 (%2 個足りません)</source>
        <translation>%1 (%2 short)</translation>
    </message>
    <message>
        <source>手持ちが 0 より少なくなるので、この図案の分は引けません: %1</source>
        <translation>This design cannot be subtracted: the stock would go below 0 for %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>手持ちのビーズを保存できません: %1</source>
        <translation>Cannot save the beads owned: %1</translation>
    </message>
</context>
<context>
    <name>CZUVADocument</name>
    <message>
        <source>%1 - (no title)</source>
        <translation>%1 - Untitled</translation>
    </message>
</context>
<context>
    <name>CZUVAPatternDialog</name>
    <message>
        <source>図案</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>レター</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>自動 (デザインの色を最も多く持つブランド)</source>
        <translation>Automatic (the brand with most of the design&apos;s colors)</translation>
    </message>
    <message>
        <source>左右反転 (裏からアイロンをかける)(&amp;M)</source>
        <translation>&amp;Mirror (for ironing from the back)</translation>
    </message>
    <message>
        <source>白黒 (ボードのページは記号と輪郭だけ)(&amp;W)</source>
        <translation>Black and &amp;white (board pages with symbols and outlines only)</translation>
    </message>
    <message>
        <source>ボード(&amp;B):</source>
        <translation>&amp;Board:</translation>
    </message>
    <message>
        <source>自分のボード(&amp;C):</source>
        <translation>&amp;Custom board:</translation>
    </message>
    <message>
        <source>用紙(&amp;P):</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>ビーズのブランド(&amp;R):</source>
        <translation>Bead b&amp;rand:</translation>
    </message>
    <message>
        <source>ビーズのパレットを読めません。
(%1)</source>
        <translation>The bead palette cannot be read.
(%1)</translation>
    </message>
    <message>
        <source>%1、%2 × %3 ピン、%4 mm</source>
        <extracomment>A pegboard in the list: its name, pegs across and down, pitch (&quot;Hama midi, 29 x 29 pegs, 5.00 mm&quot;).</extracomment>
        <translation>%1, %2 x %3 pegs, %4 mm</translation>
    </message>
    <message>
        <source>自分のボード</source>
        <translation>My own board</translation>
    </message>
    <message>
        <source>列(&amp;O)</source>
        <translation>Colum&amp;ns</translation>
    </message>
    <message>
        <source>行(&amp;I)</source>
        <translation>R&amp;ows</translation>
    </message>
    <message>
        <source>ピッチ(&amp;T)</source>
        <translation>Pi&amp;tch</translation>
    </message>
    <message numerus="yes">
        <source>%n ページ</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CZUVAPatternProgress</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CZUVAView</name>
    <message>
        <source>デザイン</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>%1 に出力しました。</source>
        <translation>The picture was written to %1.</translation>
    </message>
    <message>
        <source>ファイルに出力できませんでした。</source>
        <translation>The picture could not be written.</translation>
    </message>
    <message>
        <source>選択: %1 x %2, %3 ピン</source>
        <translation>Selection: %1 x %2, %3 pins</translation>
    </message>
</context>
<context>
    <name>ZUVAAboutDlg</name>
    <message>
        <source>バージョン情報</source>
        <translation>About ZUVA</translation>
    </message>
    <message>
        <source>ヌラモ</source>
        <translation>ZUVA</translation>
    </message>
    <message>
        <source>Version 1.0 alpha</source>
        <translation>Version 1.0 alpha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ZUVAAppTitle</name>
    <message>
        <source>ヌラモ</source>
        <translation>ZUVA</translation>
    </message>
</context>
<context>
    <name>ZUVABeadMaterial</name>
    <message>
        <source>不透明</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>パール</source>
        <translation>pearl</translation>
    </message>
    <message>
        <source>半透明</source>
        <translation>translucent</translation>
    </message>
    <message>
        <source>ネオン</source>
        <translation>neon</translation>
    </message>
    <message>
        <source>ラメ</source>
        <translation>glitter</translation>
    </message>
    <message>
        <source>メタリック</source>
        <translation>metallic</translation>
    </message>
    <message>
        <source>蓄光</source>
        <translation>glow in the dark</translation>
    </message>
</context>
<context>
    <name>ZUVABrandPalettes</name>
    <message>
        <source>%1 %2 %3 (%4)</source>
        <extracomment>A bead: brand, code, name and material (&quot;Hama H24 Translucent Purple (translucent)&quot;).</extracomment>
        <translation>%1 %2 %3 (%4)</translation>
    </message>
    <message>
        <source>%1 (自分の色表)</source>
        <extracomment>A table of the person&apos;s own in a list of bead series (&quot;mybeads (own table)&quot;).</extracomment>
        <translation>%1 (own table)</translation>
    </message>
</context>
<context>
    <name>ZUVACommand</name>
    <message>
        <source>新規作成(&amp;N)...	Ctrl+N</source>
        <translation>&amp;New...	Ctrl+N</translation>
    </message>
    <message>
        <source>新規デザインを作成する</source>
        <translation>Create a new design</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>開く(&amp;O)...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>既存のデザインを開く</source>
        <translation>Open an existing design</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>作業中のデザインを上書き保存する</source>
        <translation>Save the design you are working on</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>作業中のデザインを新しい名前で保存する</source>
        <translation>Save the design under a new name</translation>
    </message>
    <message>
        <source>名前をつけて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>画像ファイル出力(&amp;I)...	Ctrl+I</source>
        <translation>Export &amp;Image...	Ctrl+I</translation>
    </message>
    <message>
        <source>編集中のデザインを画像ファイルに出力する</source>
        <translation>Export the design as a picture file</translation>
    </message>
    <message>
        <source>画像ファイル出力</source>
        <translation>Export Image</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>アプリケーションを終了する</source>
        <translation>Quit the application</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>アンドゥ(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>直前に行った動作を元に戻す</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <source>アンドゥ</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>リドゥ(&amp;R)	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>直前に行った動作を繰り返す</source>
        <translation>Redo the last action undone</translation>
    </message>
    <message>
        <source>リドゥ</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>編集サイズの変更(&amp;S)...</source>
        <translation>Board &amp;Size...</translation>
    </message>
    <message>
        <source>編集サイズを変更する</source>
        <translation>Change the size of the board</translation>
    </message>
    <message>
        <source>ズームイン(&amp;I)</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>デザイン画面をズームインする</source>
        <translation>Zoom in on the design</translation>
    </message>
    <message>
        <source>ズームイン</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>ズームアウト(&amp;O)</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>デザイン画面をズームアウトする</source>
        <translation>Zoom out of the design</translation>
    </message>
    <message>
        <source>ズームアウト</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>ツール バー(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>ツール バーの 表示/非表示</source>
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <source>ツール バーの表示切り替え</source>
        <translation>Toggle Toolbar</translation>
    </message>
    <message>
        <source>ステータス バー(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>ステータス バーの 表示/非表示</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>ステータス バーの表示切り替え</source>
        <translation>Toggle Status Bar</translation>
    </message>
    <message>
        <source>ペン(&amp;P)	P</source>
        <translation>&amp;Pen	P</translation>
    </message>
    <message>
        <source>セルを 1 つずつ現在の色で塗る</source>
        <translation>Paint cells one at a time in the current color</translation>
    </message>
    <message>
        <source>ペン</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>塗りつぶし(&amp;F)	F</source>
        <translation>&amp;Fill	F</translation>
    </message>
    <message>
        <source>同じ色でつながった範囲を現在の色で塗りつぶす</source>
        <translation>Fill an area of one connected color with the current color</translation>
    </message>
    <message>
        <source>塗りつぶし</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>直線(&amp;L)	L</source>
        <translation>&amp;Line	L</translation>
    </message>
    <message>
        <source>ドラッグした 2 点を結ぶ直線を描く</source>
        <translation>Draw a straight line between the two points you drag</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>四角形(&amp;R)	R</source>
        <translation>&amp;Rectangle	R</translation>
    </message>
    <message>
        <source>ドラッグした 2 点を角とする四角形を描く</source>
        <translation>Draw a rectangle with the two points you drag as its corners</translation>
    </message>
    <message>
        <source>四角形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>色の置き換え(&amp;C)...</source>
        <translation>Replace &amp;Color...</translation>
    </message>
    <message>
        <source>デザイン中の 1 つの色をすべて別の色に置き換える</source>
        <translation>Replace every pin of one color in the design with another color</translation>
    </message>
    <message>
        <source>色の置き換え</source>
        <translation>Replace Color</translation>
    </message>
    <message>
        <source>左右反転(&amp;H)</source>
        <translation>Flip &amp;Horizontally</translation>
    </message>
    <message>
        <source>デザイン全体を左右に反転する</source>
        <translation>Flip the whole design from left to right</translation>
    </message>
    <message>
        <source>左右反転</source>
        <translation>Flip Horizontally</translation>
    </message>
    <message>
        <source>上下反転(&amp;V)</source>
        <translation>Flip &amp;Vertically</translation>
    </message>
    <message>
        <source>デザイン全体を上下に反転する</source>
        <translation>Flip the whole design upside down</translation>
    </message>
    <message>
        <source>上下反転</source>
        <translation>Flip Vertically</translation>
    </message>
    <message>
        <source>画像から作成(&amp;M)...</source>
        <translation>&amp;Make from Picture...</translation>
    </message>
    <message>
        <source>写真や画像からビーズの色でデザインを作成する</source>
        <translation>Make a design in bead colors from a photo or picture</translation>
    </message>
    <message>
        <source>画像から作成</source>
        <translation>Make from Picture</translation>
    </message>
    <message>
        <source>ブランドの色に合わせる(&amp;A)...</source>
        <translation>Match to &amp;Brand...</translation>
    </message>
    <message>
        <source>デザインの色をブランドのいちばん近いビーズの色に置き換える</source>
        <translation>Replace the design&apos;s colors with a brand&apos;s nearest bead colors</translation>
    </message>
    <message>
        <source>ブランドの色に合わせる</source>
        <translation>Match to Brand</translation>
    </message>
    <message>
        <source>図案の印刷(&amp;P)...</source>
        <translation>&amp;Print Pattern...</translation>
    </message>
    <message>
        <source>ペグボードごとの図案を実寸で印刷する</source>
        <translation>Print the pattern at actual size, one page per pegboard</translation>
    </message>
    <message>
        <source>図案の印刷</source>
        <translation>Print Pattern</translation>
    </message>
    <message>
        <source>図案のPDF出力(&amp;D)...</source>
        <translation>Export Pattern as P&amp;DF...</translation>
    </message>
    <message>
        <source>ペグボードごとの図案を実寸の PDF ファイルに出力する</source>
        <translation>Save the pattern as a PDF file at actual size, one page per pegboard</translation>
    </message>
    <message>
        <source>図案のPDF出力</source>
        <translation>Export Pattern as PDF</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About ZUVA...</translation>
    </message>
    <message>
        <source>バージョン情報を表示する</source>
        <translation>Show the version of the program</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ツール(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>ビーズ(&amp;B)</source>
        <translation>&amp;Beads</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>全体表示(&amp;F)	Ctrl+0</source>
        <translation>&amp;Fit to Window	Ctrl+0</translation>
    </message>
    <message>
        <source>デザイン全体がウィンドウに収まるように表示する</source>
        <translation>Show the whole design in the window</translation>
    </message>
    <message>
        <source>拡大(&amp;L)	Ctrl++</source>
        <translation>&amp;Larger	Ctrl++</translation>
    </message>
    <message>
        <source>ポインタの下のセルを中心に拡大する (最大 48 ピクセル)</source>
        <translation>Zoom in around the cell under the pointer (up to 48 pixels)</translation>
    </message>
    <message>
        <source>縮小(&amp;M)	Ctrl+-</source>
        <translation>S&amp;maller	Ctrl+-</translation>
    </message>
    <message>
        <source>ポインタの下のセルを中心に縮小する (最小 2 ピクセル)</source>
        <translation>Zoom out around the cell under the pointer (down to 2 pixels)</translation>
    </message>
    <message>
        <source>ボードの境界(&amp;B)</source>
        <translation>&amp;Board Lines</translation>
    </message>
    <message>
        <source>図案のペグボードの境界とボード名を重ねて表示する</source>
        <translation>Show the pattern&apos;s pegboard edges and board names over the design</translation>
    </message>
    <message>
        <source>下絵を開く(&amp;P)...</source>
        <translation>O&amp;pen Tracing Picture...</translation>
    </message>
    <message>
        <source>なぞるための画像をデザインに重ねて表示する</source>
        <translation>Lay a picture over the design to trace it</translation>
    </message>
    <message>
        <source>下絵の濃さ(&amp;D)...</source>
        <translation>Tracing Picture &amp;Density...</translation>
    </message>
    <message>
        <source>下絵の濃さを変える</source>
        <translation>Change how strongly the tracing picture shows</translation>
    </message>
    <message>
        <source>下絵の表示(&amp;U)</source>
        <translation>Show Tracing Pict&amp;ure</translation>
    </message>
    <message>
        <source>下絵を表示する/隠す</source>
        <translation>Show or hide the tracing picture</translation>
    </message>
    <message>
        <source>孤立ビーズの整理(&amp;I)...</source>
        <translation>Tidy &amp;Isolated Beads...</translation>
    </message>
    <message>
        <source>上下左右に同じ色のないビーズを、周りに多い色にする</source>
        <translation>Give beads with no bead of their color above, below, left or right the color around them</translation>
    </message>
    <message>
        <source>少ない色をまとめる(&amp;G)...</source>
        <translation>Mer&amp;ge Rare Colors...</translation>
    </message>
    <message>
        <source>少しのビーズにしか使っていない色を、近い色にまとめる</source>
        <translation>Merge colors used for only a few beads into near colors</translation>
    </message>
    <message>
        <source>色表の追加(&amp;L)...</source>
        <translation>Add Co&amp;lor Table...</translation>
    </message>
    <message>
        <source>自分のビーズの色表 (コード,名前,赤,緑,青) を追加する</source>
        <translation>Add a color table of your own beads (code,name,red,green,blue)</translation>
    </message>
    <message>
        <source>色表の削除(&amp;V)...</source>
        <translation>Remo&amp;ve Color Table...</translation>
    </message>
    <message>
        <source>追加した自分の色表を削除する</source>
        <translation>Remove a color table of your own</translation>
    </message>
    <message>
        <source>ビーズを選ぶ(&amp;E)...</source>
        <translation>Choose B&amp;ead...</translation>
    </message>
    <message>
        <source>現在の色をビーズのコードや名前から選んだビーズにする</source>
        <translation>Make the current color a bead found by its code or name</translation>
    </message>
    <message>
        <source>組み立てモード(&amp;U)	Ctrl+B</source>
        <translation>B&amp;uild Mode	Ctrl+B</translation>
    </message>
    <message>
        <source>ペグボード 1 枚ずつ、1 色ずつビーズを置いた印を付けながら組み立てる</source>
        <translation>Build the design one pegboard and one color at a time, marking the beads placed</translation>
    </message>
    <message>
        <source>画面の大きさ合わせ(&amp;Z)...</source>
        <translation>Calibrate Screen Si&amp;ze...</translation>
    </message>
    <message>
        <source>カードや定規に合わせて、画面の 1 mm が何ピクセルかを測る</source>
        <translation>Measure how many pixels make a millimetre on this screen with a card or a ruler</translation>
    </message>
    <message>
        <source>実寸(&amp;1)</source>
        <translation>True Size (&amp;1)</translation>
    </message>
    <message>
        <source>組み立てモードのボードをペグボードと同じ大きさで表示する</source>
        <translation>Show the board in build mode at the pegboard&apos;s real size</translation>
    </message>
    <message>
        <source>手持ちのビーズ(&amp;S)...</source>
        <translation>Beads &amp;Owned...</translation>
    </message>
    <message>
        <source>シリーズごとに持っているビーズの数を入力する</source>
        <translation>Enter how many beads of each series you own</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)	Ctrl+X</source>
        <translation>Cu&amp;t	Ctrl+X</translation>
    </message>
    <message>
        <source>選択したセルをクリップボードに移して空にする</source>
        <translation>Move the selected cells to the clipboard and empty them</translation>
    </message>
    <message>
        <source>コピー(&amp;C)	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>選択したセルをクリップボードにコピーする</source>
        <translation>Copy the selected cells to the clipboard</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>クリップボードのセルや画像を貼り付ける (クリックか Enter で確定、Esc で取り消し)</source>
        <translation>Paste cells or a picture from the clipboard (click or Enter sets it down, Esc drops it)</translation>
    </message>
    <message>
        <source>削除(&amp;D)	Del</source>
        <translation>&amp;Delete	Del</translation>
    </message>
    <message>
        <source>選択したセルを空にする</source>
        <translation>Empty the selected cells</translation>
    </message>
    <message>
        <source>すべて選択(&amp;A)	Ctrl+A</source>
        <translation>Select &amp;All	Ctrl+A</translation>
    </message>
    <message>
        <source>すべてのセルを選択する</source>
        <translation>Select every cell</translation>
    </message>
    <message>
        <source>キャンバスの大きさ(&amp;K)...</source>
        <translation>Canvas Si&amp;ze...</translation>
    </message>
    <message>
        <source>行や列を足したり削ったりして、ボードの大きさを変える</source>
        <translation>Change the board size by adding or cutting rows and columns</translation>
    </message>
    <message>
        <source>90度回転(&amp;T)</source>
        <translation>Rotate 90° (&amp;T)</translation>
    </message>
    <message>
        <source>選択したセルを右に 90 度回す</source>
        <translation>Turn the selected cells 90 degrees clockwise</translation>
    </message>
    <message>
        <source>選択(&amp;S)	S</source>
        <translation>&amp;Select	S</translation>
    </message>
    <message>
        <source>ドラッグした四角形のセルを選択する (Shift で追加、選択の中からドラッグで移動、Ctrl でコピー)</source>
        <translation>Select the cells of a dragged rectangle (Shift adds; drag from inside to move, Ctrl to copy)</translation>
    </message>
    <message>
        <source>選択</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>同じ色を選択(&amp;W)	W</source>
        <translation>Select Same Color (&amp;W)	W</translation>
    </message>
    <message>
        <source>クリックしたセルと同じ色でつながった範囲を選択する (Shift で追加)</source>
        <translation>Select the connected cells of the clicked cell&apos;s color (Shift adds)</translation>
    </message>
    <message>
        <source>同じ色を選択</source>
        <translation>Select Same Color</translation>
    </message>
    <message>
        <source>ビーズで新規作成(&amp;N)...</source>
        <translation>&amp;New from Beads...</translation>
    </message>
    <message>
        <source>シリーズのビーズの色をパレットにした空のデザインを作成する</source>
        <translation>Start an empty design whose palette is a series' bead colors</translation>
    </message>
</context>
<context>
    <name>ZUVACommandLine</name>
    <message>
        <source>使い方: zuva [ファイル]
ヌラモ (ZUVA): ピンのデザインを編集します。

  ファイル                          デザイン ファイル (*.csv) を開く
  /p ファイル                       ファイルを通常使うプリンターで印刷する
  /pt ファイル プリンター ドライバー ポート  ファイルを指定のプリンターで印刷する
  /Register, /Regserver             何も登録せずに終了する
  /Unregister, /Unregserver         ユーザー設定を削除して終了する
  /Embedding, /Automation, /dde     指定しないときと同じに起動する
  --help                            この説明を表示して終了する
  --version                         バージョンを表示して終了する

スイッチは &quot;/&quot; でも &quot;-&quot; でも始められます。&quot;/&quot; で始まる引数のうち
上のスイッチのどれでもないものはファイル名です。
</source>
        <translation>Usage: zuva [FILE]
ZUVA, an editor for pin designs.

  FILE                          open the design file FILE (*.csv)
  /p FILE                       print FILE on the default printer
  /pt FILE PRINTER DRIVER PORT  print FILE on the printer named
  /Register, /Regserver         register nothing and end
  /Unregister, /Unregserver     remove the per-user profile and end
  /Embedding, /Automation, /dde start as without them
  --help                        show this text and end
  --version                     show the version and end

Switches may begin with &quot;/&quot; or &quot;-&quot;. An argument beginning with &quot;/&quot;
that is none of the switches above is a file name.
</translation>
    </message>
</context>
<context>
    <name>ZUVADesign</name>
    <message>
        <source>保存されていないデザインが残っています。復元しますか？</source>
        <translation>A design was left unsaved. Do you want to restore it?</translation>
    </message>
    <message>
        <source>保存されていないデザインが壊れているため、復元できません。ファイルは次の名前で残してあります。
</source>
        <translation>The unsaved design is damaged and cannot be restored. Its file has been kept as:
</translation>
    </message>
    <message>
        <source>新規作成</source>
        <translation>New</translation>
    </message>
    <message>
        <source>編集サイズの変更</source>
        <translation>Board Size</translation>
    </message>
    <message>
        <source>一部のデータが失われますが、サイズを変更しますか？</source>
        <translation>Part of the design will be lost. Do you want to change the size?</translation>
    </message>
    <message>
        <source>デザインが変更されています。保存しますか？</source>
        <translation>The design has changed. Do you want to save it?</translation>
    </message>
    <message>
        <source>ファイルの保存に失敗しました。</source>
        <translation>The file could not be saved.</translation>
    </message>
    <message>
        <source>ファイルの読み込みに失敗しました。</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>ボード %1 は、ボードの種類 (%2) でも 32x32@5.1 のような 列x行@ピッチ でもありません</source>
        <translation>the board %1 is neither a board system (%2) nor COLSxROWS@PITCH such as 32x32@5.1</translation>
    </message>
    <message>
        <source>ボード %1 の列と行は 32x32@5.1 のように整数で指定してください</source>
        <translation>the board %1 must give its columns and rows as whole numbers, as in 32x32@5.1</translation>
    </message>
    <message>
        <source>ボード %1 のペグ数は横、縦とも 1 から 256 です</source>
        <translation>the board %1 must have 1 to 256 pegs across and down</translation>
    </message>
    <message>
        <source>ボード %1 のピッチは @ のあとに 5 や 4.99 のような数値 (mm) で指定してください</source>
        <translation>the board %1 must give its pitch in millimetres as a number such as 5 or 4.99 after the @</translation>
    </message>
    <message>
        <source>ボード %1 のピッチは 1.0 から 20.0 mm です</source>
        <translation>the board %1 must have a pitch of 1.0 to 20.0 mm</translation>
    </message>
</context>
<context>
    <name>ZUVADlgResize</name>
    <message>
        <source>新規作成</source>
        <translation>New</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>ピン数</source>
        <translation>Pins</translation>
    </message>
    <message>
        <source>横</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>縦</source>
        <translation>Down</translation>
    </message>
</context>
<context>
    <name>ZUVAPattern</name>
    <message>
        <source>図案のページを描き始められませんでした。</source>
        <translation>The pattern&apos;s pages could not be started.</translation>
    </message>
    <message>
        <source>新しいページを始められませんでした。</source>
        <translation>A new page could not be started.</translation>
    </message>
    <message>
        <source>%1 に書き込めません: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 ≈ %2 (ΔE %3) %4</source>
        <translation>%1 ≈ %2 (ΔE %3) %4</translation>
    </message>
    <message>
        <source>%1 / %2 ページ</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>ボード %1 (%2 × %3 mm) は用紙の印刷できる範囲 (%4 × %5 mm) に収まりません。縮小はしません。大きな用紙か小さなボードを選んでください。</source>
        <translation>Board %1 (%2 × %3 mm) does not fit the paper&apos;s printable area (%4 × %5 mm). The pattern is never scaled down: choose larger paper or a smaller board.</translation>
    </message>
    <message>
        <source>100 mm: 印刷が等倍か定規で確かめてください</source>
        <translation>100 mm: check with a ruler that the page was printed at full size</translation>
    </message>
    <message>
        <source>記号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>ビーズ</source>
        <translation>Bead</translation>
    </message>
    <message>
        <source>個数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>デザインの列 %1–%2、行 %3–%4 · ビーズ %5 個、%6 色</source>
        <translation>Design columns %1–%2, rows %3–%4 · %5 beads, %6 colors</translation>
    </message>
    <message>
        <source>%1 · ボード %2 (%3 × %4 ピン、ピッチ %5 mm)%6</source>
        <translation>%1 · board %2 (%3 × %4 pegs, pitch %5 mm)%6</translation>
    </message>
    <message>
        <source>ビーズ図案</source>
        <translation>Bead pattern</translation>
    </message>
    <message>
        <source> · 左右反転 (裏から見た図)</source>
        <translation> · mirrored (seen from the back)</translation>
    </message>
    <message>
        <source>ボード %1 (続き)</source>
        <translation>Board %1 (continued)</translation>
    </message>
    <message>
        <source>ボード %1</source>
        <translation>Board %1</translation>
    </message>
    <message>
        <source>%1 空</source>
        <translation>%1 empty</translation>
    </message>
    <message>
        <source>袋</source>
        <translation>Bags</translation>
    </message>
    <message>
        <source>%1 × %2 マス · ボード %3 (%4 × %5 ピン、ピッチ %6 mm) が %7 × %8 枚、うちビーズのないもの %9 枚</source>
        <translation>%1 × %2 cells · %7 × %8 boards %3 (%4 × %5 pegs, pitch %6 mm), %9 of them without beads</translation>
    </message>
    <message>
        <source>%1 色、合計 %2 個 · 袋は 1 袋 %3 個で数えています · ビーズ: %4</source>
        <translation>%1 colors, %2 beads in all · bags counted at %3 beads a bag · beads: %4</translation>
    </message>
    <message>
        <source>指定なし (デザインの色)</source>
        <translation>none (the design&apos;s own colors)</translation>
    </message>
    <message>
        <source>%1 — ビーズ図案</source>
        <translation>%1 — bead pattern</translation>
    </message>
    <message>
        <source>%1 (続き)</source>
        <translation>%1 (continued)</translation>
    </message>
    <message>
        <source>図案のページを書き終えられませんでした。</source>
        <translation>The pattern&apos;s pages could not be finished.</translation>
    </message>
    <message>
        <source>この用紙では図案は %1 ページです。%2 ページ目からは印刷できません。</source>
        <translation>On this paper the pattern has %1 pages; it cannot be printed from page %2.</translation>
    </message>
</context>
<context>
    <name>ZUVAPrint</name>
    <message>
        <source>プリンターがありません。プリンターを設定してから印刷してください。</source>
        <translation>There is no printer. Set up a printer, then print again.</translation>
    </message>
    <message>
        <source>通常使うプリンターが設定されていません。</source>
        <translation>No default printer has been set.</translation>
    </message>
    <message>
        <source>プリンター「%1」を開けません。印刷ジョブを開始できません。</source>
        <translation>The printer &quot;%1&quot; cannot be opened. The print job cannot be started.</translation>
    </message>
    <message>
        <source>印刷ジョブを開始できません。</source>
        <translation>The print job cannot be started.</translation>
    </message>
    <message>
        <source>印刷システムが応答しません。印刷ジョブを開始できません。</source>
        <translation>The print system does not answer. The print job cannot be started.</translation>
    </message>
</context>
<context>
    <name>zuvaexport</name>
    <message>
        <source>詳しくは &apos;zuvaexport --help&apos; を実行してください。
</source>
        <translation>Try &apos;zuvaexport --help&apos;.
</translation>
    </message>
    <message>
        <source>内容を読み取れません</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>デザイン ファイル &apos;%1&apos; を読み込めません: %2</source>
        <translation>cannot read design file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>PNG の出力にはモジュール %1 が必要ですが、プログラムの隣にもインストール先のモジュール フォルダーにも見つかりません</source>
        <translation>PNG output needs the module %1, which was found neither beside the program nor in the installed module folder</translation>
    </message>
    <message>
        <source>PNG の出力にはモジュールが必要ですが、%1</source>
        <translation>PNG output needs the module, but %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; に書き込めません: %2</source>
        <translation>cannot write &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>出力先 &apos;%1&apos; はデザイン ファイルそのものです</source>
        <translation>the output &apos;%1&apos; is the design file itself</translation>
    </message>
    <message>
        <source>%1 には数値が必要です</source>
        <translation>%1 needs a number</translation>
    </message>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--counts にはデザイン ファイルを 1 つだけ指定してください</source>
        <translation>--counts takes exactly one design file</translation>
    </message>
    <message>
        <source>デザイン ファイルと出力ファイルが指定されていません</source>
        <translation>no design file and output file given</translation>
    </message>
    <message>
        <source>デザイン ファイルと出力ファイルを 1 つずつ指定してください</source>
        <translation>expected a design file and an output file</translation>
    </message>
    <message>
        <source>%1 には値が必要です</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--paper は a4 か letter です (&apos;%1&apos; ではなく)</source>
        <translation>--paper must be a4 or letter, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--palette にはブランドかパレット ファイルが必要です</source>
        <translation>--palette needs a brand or a palette file</translation>
    </message>
    <message>
        <source>出力ファイルの名前は .bmp か .png (画像) または .pdf (図案) で終わる必要があります: &apos;%1&apos;</source>
        <translation>the output file must end in .bmp or .png (a picture) or .pdf (a bead pattern): &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 は図案のためのオプションです: 出力ファイルの名前は .pdf で終わる必要があります</source>
        <translation>%1 is for a pattern: the output file must end in .pdf</translation>
    </message>
    <message>
        <source>図案のページ %1 / %2</source>
        <translation>Pattern page %1 of %2</translation>
    </message>
    <message>
        <source>使い方: zuvaexport [--legend] [--pin-size N] [--grid-width N] デザイン.csv 出力.bmp|出力.png
        zuvaexport [--board 名前|列x行@ピッチ] [--paper a4|letter] [--palette 名前|ファイル]
                   [--mirror] [--bw] デザイン.csv 出力.pdf
        zuvaexport --counts デザイン.csv
        zuvaexport --list-boards
        zuvaexport --help
        zuvaexport --version

デザイン ファイルをエディターの画像ファイル出力と同じ画像にします。BMP と PNG の
どちらになるかは出力ファイルの拡張子で決まります。
  --legend        デザインの下にピン数情報を付加する
  --pin-size N    ピンの大きさ (ピクセル)、1 から 64 (既定値 12)
  --grid-width N  グリッド線の幅 (ピクセル)、0 から 16 (既定値 1)
  --counts        画像の代わりに、色ごとの番号、色、ピン数を表示する
                  (ピンを置かないセルの番号 0 は表示しない)

出力.pdf はペグボードの実寸の図案です: ボードの配置図と色の一覧のあとに、
ビーズのあるボードごとに 1 ページ。
  --board B       ボードの種類 (--list-boards を参照) または 列x行@ピッチ、
                  ペグ 1 から 256、ピッチ 1.0 から 20.0 mm (既定値: ブランドのボード)
  --paper P       a4 または letter (既定値: 米国とカナダでは letter、ほかは a4)
  --palette P     図案に品番と色名を示すブランド: hama、perler、artkal-s、
                  nabbi またはパレット ファイル (既定値: デザインの色をいちばん
                  多くそのまま持つブランド)
  --mirror        左右を反転する (裏からアイロンをかけるとき)
  --bw            ボードのページを色で塗らず、記号と輪郭だけにする
  --list-boards   ボードの種類とペグ数、ピッチを表示する
</source>
        <translation>Usage: zuvaexport [--legend] [--pin-size N] [--grid-width N] DESIGN.csv OUT.bmp|OUT.png
       zuvaexport [--board NAME|COLSxROWS@PITCH] [--paper a4|letter] [--palette NAME|FILE]
                  [--mirror] [--bw] DESIGN.csv OUT.pdf
       zuvaexport --counts DESIGN.csv
       zuvaexport --list-boards
       zuvaexport --help
       zuvaexport --version

Renders a design file as the editor exports it: a BMP or PNG file, chosen by
the output&apos;s extension.
  --legend        add the pin-count legend under the design
  --pin-size N    pin size in pixels, 1 to 64 (default 12)
  --grid-width N  grid line width in pixels, 0 to 16 (default 1)
  --counts        print each color&apos;s index, color and pin count instead
                  (index 0, the empty cell, is not listed)

OUT.pdf is the bead pattern at the pegboard&apos;s true size: an overview with the
board map and the legend, then one page for every board that holds a bead.
  --board B       a board system (see --list-boards) or COLSxROWS@PITCH with
                  1 to 256 pegs and a pitch of 1.0 to 20.0 mm (default: the brand&apos;s board)
  --paper P       a4 or letter (default: letter in the US and Canada, else a4)
  --palette P     the brand whose codes and names the pattern shows: hama,
                  perler, artkal-s, nabbi or a palette file (default: the
                  brand that holds the most of the design&apos;s colors exactly)
  --mirror        mirrored left to right, for ironing from the back
  --bw            board pages without color fills: symbols and outlines only
  --list-boards   print the board systems with their pegs and pitch
</translation>
    </message>
</context>
<context>
    <name>zuvaimport</name>
    <message>
        <source>詳しくは &apos;zuvaimport --help&apos; を実行してください。
</source>
        <translation>Try &apos;zuvaimport --help&apos;.
</translation>
    </message>
    <message>
        <source>デザイン ファイル &apos;%1&apos; に書き込めません: %2</source>
        <translation>cannot write design file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 には値が必要です</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--palette にはパレットの名前かファイルが必要です</source>
        <translation>--palette needs a palette name or file</translation>
    </message>
    <message>
        <source>--dither には none か floyd-steinberg を指定してください (&apos;%1&apos; は指定できません)</source>
        <translation>--dither must be none or floyd-steinberg, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--exclude にはコンマで区切ったコードの一覧が必要です</source>
        <translation>--exclude needs a comma list of codes</translation>
    </message>
    <message>
        <source>--only にはコードのファイルが必要です</source>
        <translation>--only needs a file of codes</translation>
    </message>
    <message>
        <source>不明なオプション &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--list-palettes にはファイルを指定できません</source>
        <translation>--list-palettes takes no files</translation>
    </message>
    <message>
        <source>画像とデザイン ファイルが指定されていません</source>
        <translation>no picture and design file given</translation>
    </message>
    <message>
        <source>画像と書き込むデザイン ファイルを 1 つずつ指定してください</source>
        <translation>expected a picture and a design file to write</translation>
    </message>
    <message>
        <source>孤立ビーズ: %1、平均の色の差: %2</source>
        <translation>isolated beads: %1, mean color difference: %2</translation>
    </message>
    <message>
        <source>四隅の色がそろっていないので、背景は空にしません</source>
        <translation>the corners do not share one color: no background is left empty</translation>
    </message>
    <message>
        <source>--background には none、auto または #rrggbb を指定してください (&apos;%1&apos; は指定できません)</source>
        <translation>--background must be none, auto or #rrggbb, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--background-tolerance には 0 から 100 までの数を指定してください (&apos;%1&apos; は指定できません)</source>
        <translation>--background-tolerance must be a number from 0 to 100, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--add-palette には色表のファイルと名前を指定してください</source>
        <translation>--add-palette needs a color table file and a name</translation>
    </message>
    <message>
        <source>--remove-palette には色表の名前を 1 つ指定してください</source>
        <translation>--remove-palette needs the name of one color table</translation>
    </message>
    <message>
        <source>手持ちのビーズのファイル &apos;%1&apos; のコード &apos;%2&apos; はこのパレットにありません</source>
        <translation>the code &apos;%2&apos; of the stock file &apos;%1&apos; is not in this palette</translation>
    </message>
    <message>
        <source>手持ちのビーズが足りません: デザインには %1 個要りますが、使える手持ちは %2 個です。デザインは書き込みませんでした</source>
        <translation>not enough beads in stock: the design needs %1, and %2 can be used; no design was written</translation>
    </message>
    <message>
        <source>デザイン ファイル &apos;%1&apos; を読み込めません: %2</source>
        <translation>cannot read design file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--stock には手持ちのビーズのファイルが必要です</source>
        <translation>--stock needs a file of the beads owned</translation>
    </message>
    <message>
        <source>--shopping にはデザイン ファイルが必要です</source>
        <translation>--shopping needs a design file</translation>
    </message>
    <message>
        <source>--shopping にはデザイン ファイルのほかにファイルを指定できません</source>
        <translation>--shopping takes no file besides the design file</translation>
    </message>
    <message>
        <source>--shopping には --palette でシリーズを指定してください</source>
        <translation>--shopping needs the series given by --palette</translation>
    </message>
    <message>
        <source>--stock と --dither floyd-steinberg は一緒に使えません</source>
        <translation>--stock cannot be used with --dither floyd-steinberg</translation>
    </message>
    <message>
        <source>使い方: zuvaimport [オプション] 画像 出力.csv
        zuvaimport --shopping デザイン.csv --palette P [--stock FILE]
        zuvaimport --list-palettes
        zuvaimport --add-palette ファイル 名前
        zuvaimport --remove-palette 名前
        zuvaimport --help
        zuvaimport --version

画像 (PNG、JPEG、BMP、GIF、WebP、TIFF) をビーズのブランドの色でデザイン ファイルに
し、買うビーズを表示します: 使った色ごとのコード、名前、色、個数を、多い順に。
  --width N        デザインの横のピン数、1 から 256
  --height N       デザインの縦のピン数、1 から 256。片方だけのときはもう片方を
                   画像の縦横比から決め、どちらもないときは画像の大きさ
                   (256 x 256 に収まるよう縮小)
  --palette P      付属のパレット (--list-palettes を参照) またはパレット
                   ファイル: 1 行に 1 色、コード,名前,赤,緑,青
                   (付属のパレットと同じ名前のファイルは ./hama のように指定)。
                   既定値: 新規デザインの 16 色
  --max-colors N   パレットのうち使う色を N 色まで (1 から 254) にする。
                   画像全体の色の誤差が最も小さくなるように選ぶ
  --dither M       none (既定値) または floyd-steinberg
  --materials L    使うビーズの素材。solid、pearl、translucent、neon、glitter、
                   metallic、glow をコンマで区切って指定。既定値: solid,pearl
  --exclude CODES  使わないコードをコンマで区切って指定 (例: H19,H24)
  --only FILE      FILE に 1 行に 1 つずつあるコード (持っているビーズ) だけを使う
  --background B   画像の背景を空にする: none (既定値、空にしない)、auto (四隅の色)
                   または #rrggbb の色。
                   その色に近く、画像の端からつながったセルは空になり、
                   色の数にも数えません
  --background-tolerance T
                   背景とみなす色の差 (CIEDE2000)、0 から 100。既定値: 10
  --despeckle      孤立ビーズ (上下左右に同じ色がないビーズ) を、周りの 8 つに
                   最も多い色にする
  --min-count N    N 個より少ないビーズにしか使わない色を、ほかの色にまとめる
  --list-palettes  付属のパレット (シリーズ) とビーズの大きさ、素材ごとの色の数、
                   自分の色表を表示する
  --add-palette FILE NAME
                   FILE (コード,名前,赤,緑,青[,素材]、見出し行も可) を確かめて、
                   自分の色表 NAME として $XDG_DATA_HOME/zuva/palettes に保存する。
                   以後 --palette NAME で使える。付属の名前は使えない
  --remove-palette NAME
                   自分の色表 NAME を削除する
  --stock FILE     FILE (1 行に コード,個数) にある手持ちのビーズだけで作る。
                   ない色は 0 個。どの色も個数より多くは使わず、そのうえで
                   色の差 (CIEDE2000) の合計が最も小さいデザインにする。
                   ビーズの一覧には手持ちの残りの列が加わる。--dither とは併用不可
  --shopping DESIGN
                   デザイン ファイルに要るビーズごとに、要る数、手持ち (--stock)、
                   買う数と袋の数を表示する。--palette でシリーズを指定

各セルは画像のうちそのセルが覆う部分の平均の色 (リニア光で計算) になり、
CIEDE2000 で最も近いパレットの色になります。完全に透明な部分のセルは空になり、
半透明の部分は白の上に重ねた色として数えます。デザインに入る色は 253 色までです。
それより多くの色を使う画像は --max-colors 253 と同じように減らします。
手持ちのビーズが塗るセルより少ないときは、何も書き込まずに終了コード 2 で終わります。
--materials、--exclude、--only で外した色は選ばれません。ビーズの一覧には
solid 以外のビーズの素材を書き添えます。
デザインを書き込むと、残った孤立ビーズの数と、セルの色とビーズの色の差の
平均 (CIEDE2000) を標準エラーに表示します。
終了コード: 0 完了、1 ファイルを読み書きできなかった、2 引数の誤り。
</source>
        <translation>Usage: zuvaimport [options] PICTURE OUT.csv
       zuvaimport --shopping DESIGN.csv --palette P [--stock FILE]
       zuvaimport --list-palettes
       zuvaimport --add-palette FILE NAME
       zuvaimport --remove-palette NAME
       zuvaimport --help
       zuvaimport --version

Turns a picture (PNG, JPEG, BMP, GIF, WebP, TIFF) into a design file in the
colors of a bead brand, and prints the beads to buy: code, name, color and
count of each color used, the most used first.
  --width N        design width in pins, 1 to 256
  --height N       design height in pins, 1 to 256; with only one of the
                   two given, the other follows the picture&apos;s shape; with
                   neither, the picture&apos;s size, scaled to fit 256 x 256
  --palette P      a bundled palette (see --list-palettes) or a palette
                   file: one color a line, code,name,red,green,blue
                   (./hama for a file that has a bundled palette&apos;s name);
                   default: the 16 colors of a new design
  --max-colors N   use at most N colors of the palette, 1 to 254, chosen
                   for the smallest color error over the whole picture
  --dither M       none (default) or floyd-steinberg
  --materials L    the bead materials to use, a comma list of solid, pearl,
                   translucent, neon, glitter, metallic and glow;
                   default: solid,pearl
  --exclude CODES  a comma list of codes never to use (e.g. H19,H24)
  --only FILE      use only the codes in FILE, one a line: the beads you own
  --background B   leave the picture&apos;s background empty: none (default,
                   keep it), auto (the corners&apos; color) or a #rrggbb color;
                   cells of that color joined to the picture&apos;s edge stay
                   empty and count toward no color limit
  --background-tolerance T
                   how far a color may be from the background and still be
                   part of it, by CIEDE2000, 0 to 100; default: 10
  --despeckle      give isolated beads (no bead of their color above, below,
                   left or right) the color most of their 8 neighbours hold
  --min-count N    merge every color used for fewer than N beads into the
                   nearest color kept
  --list-palettes  list the bundled palettes (the series) with their bead
                   size and colors by material, and your own tables
  --add-palette FILE NAME
                   check FILE (code,name,red,green,blue[,material], a header
                   line allowed) and keep it as your own table NAME in
                   $XDG_DATA_HOME/zuva/palettes, for --palette NAME from then
                   on; a bundled palette&apos;s name cannot be taken
  --remove-palette NAME
                   remove your own table NAME
  --stock FILE     make the design from the beads owned, as in FILE
                   (code,count a line; a code not named counts 0): no color
                   used more often than its count, and of all such designs
                   the one with the least total color difference (CIEDE2000);
                   the list of beads gains what is left in stock; not with
                   --dither
  --shopping DESIGN
                   for each bead the design file needs: how many, how many
                   in stock (--stock), how many to buy and the bags to buy;
                   --palette names the series

Each cell takes the average color of the picture area it covers (in linear
light) and becomes the nearest palette color by CIEDE2000. Fully transparent
parts leave cells empty; half transparent ones count as laid over white. A
design holds at most 253 colors; a picture that would use more is reduced
as --max-colors 253 would. With fewer beads in stock than cells to fill,
nothing is written and the exit status is 2. The colors left out by --materials, --exclude
and --only are never chosen; the list of beads names the material of each
bead that is not solid.
After writing a design it prints on standard error the isolated beads left
and the mean color difference (CIEDE2000) between each cell and its bead.
Exit status: 0 done, 1 a file could not be read or written, 2 bad arguments.
</translation>
    </message>
</context>
<context>
    <name>zuvatool</name>
    <message>
        <source>%1 には %2 から %3 までの整数を指定してください (&apos;%4&apos; は指定できません)</source>
        <translation>%1 must be a whole number from %2 to %3, not &apos;%4&apos;</translation>
    </message>
    <message>
        <source>標準出力に書き込めません: %1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
</context>
</TS>
