<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TControlWidgets</name>
    <message>
        <source>Doppelklick: den Wert eintippen.</source>
        <translation>Double click: type the value.</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>Es gibt keine grafische Anzeige (DISPLAY ist nicht gesetzt).</source>
        <translation>There is no graphical display (DISPLAY is not set).</translation>
    </message>
    <message>
        <source>Die Anzeige „%1“ antwortet nicht.</source>
        <translation>The display “%1” does not answer.</translation>
    </message>
    <message>
        <source>Ohne Fenster rechnet das Programm mit --headless; siehe flaechennutzung --help.</source>
        <translation>Without a window the program computes with --headless; see flaechennutzung --help.</translation>
    </message>
</context>
<context>
    <name>TExamples</name>
    <message>
        <source>Ein Markt und seine bezahlbare Zone</source>
        <translation>One market and its affordable zone</translation>
    </message>
    <message>
        <source>Wie weit reicht die bezahlbare Zone um den Markt? Wie ändert sie sich, wenn vtrans wächst?</source>
        <translation>How far does the affordable zone around the market reach? How does it change as vtrans grows?</translation>
    </message>
    <message>
        <source>Zwei Ringe bei vtrans 3</source>
        <translation>Two rings at vtrans 3</translation>
    </message>
    <message>
        <source>Bei vtrans 3 gibt es zwei Ringe möglicher Standorte: Miss den inneren und den äußeren Radius.</source>
        <translation>At vtrans 3 there are two rings of possible sites: measure the inner and the outer radius.</translation>
    </message>
    <message>
        <source>Zwei Märkte im Wettbewerb</source>
        <translation>Two competing markets</translation>
    </message>
    <message>
        <source>Wo liegt die Grenze zwischen den beiden Märkten, und wie verschiebt sie sich, wenn einer wandert?</source>
        <translation>Where is the border between the two markets, and how does it shift when one of them moves?</translation>
    </message>
    <message>
        <source>Das Gefälle des Bodenpreises</source>
        <translation>The land-price gradient</translation>
    </message>
    <message>
        <source>Lies entlang der hellen Linie ab, wie der Bodenpreis mit der Entfernung vom Markt fällt.</source>
        <translation>Read along the light line how the land price falls with the distance from the market.</translation>
    </message>
    <message>
        <source>Eine Stadt mit mehreren Zentren</source>
        <translation>A city with several centres</translation>
    </message>
    <message>
        <source>Fünf Märkte wandern ruhig: Beobachte, wie sich die Ringe berühren, verschmelzen und wieder trennen.</source>
        <translation>Five markets move calmly: watch the rings touch, merge and part again.</translation>
    </message>
    <message>
        <source>Beispiele</source>
        <translation>Examples</translation>
    </message>
</context>
<context>
    <name>TFieldDescription</name>
    <message>
        <source>Auf dem Feld steht kein Markt.</source>
        <translation>There is no market on the field.</translation>
    </message>
    <message>
        <source>Auf dem Feld steht ein Markt.</source>
        <translation>There is one market on the field.</translation>
    </message>
    <message>
        <source>Auf dem Feld stehen %1 Märkte.</source>
        <translation>There are %1 markets on the field.</translation>
    </message>
    <message>
        <source>Keine Zelle ist ein möglicher Nutzungsstandort.</source>
        <translation>No cell is a possible site of the use.</translation>
    </message>
    <message>
        <source>Eine Zelle ist ein möglicher Nutzungsstandort, in der Entfernung t = %1 von ihrem Markt.</source>
        <translation>One cell is a possible site of the use, at the distance t = %1 from its market.</translation>
    </message>
    <message>
        <source>Der Mauszeiger steht außerhalb der Zellen.</source>
        <translation>The mouse pointer is outside the cells.</translation>
    </message>
    <message>
        <source>Das Fadenkreuz steht außerhalb der Zellen.</source>
        <translation>The cross-hair is outside the cells.</translation>
    </message>
    <message>
        <source>Die Zelle unter dem Mauszeiger liegt in Spalte %1 von %2 und Zeile %3 von %4.</source>
        <translation>The cell under the mouse pointer lies in column %1 of %2 and row %3 of %4.</translation>
    </message>
    <message>
        <source>Die Zelle am Fadenkreuz liegt in Spalte %1 von %2 und Zeile %3 von %4.</source>
        <translation>The cell at the cross-hair lies in column %1 of %2 and row %3 of %4.</translation>
    </message>
    <message>
        <source>Die Zelle unter dem Mauszeiger liegt in Spalte %1 von %2 und Zeile %3 von %4, in der Entfernung t = %5 vom nächsten Markt.</source>
        <translation>The cell under the mouse pointer lies in column %1 of %2 and row %3 of %4, at the distance t = %5 from the nearest market.</translation>
    </message>
    <message>
        <source>Die Zelle am Fadenkreuz liegt in Spalte %1 von %2 und Zeile %3 von %4, in der Entfernung t = %5 vom nächsten Markt.</source>
        <translation>The cell at the cross-hair lies in column %1 of %2 and row %3 of %4, at the distance t = %5 from the nearest market.</translation>
    </message>
    <message>
        <source>Der höchste Bodenpreis ist %1.</source>
        <translation>The highest land price is %1.</translation>
    </message>
    <message>
        <source>%1 Zellen sind mögliche Nutzungsstandorte; der nächste liegt in der Entfernung t = %2 von seinem Markt, der fernste bei t = %3.</source>
        <translation>%1 cells are possible sites of the use; the nearest lies at distance t = %2 from its market, the farthest at t = %3.</translation>
    </message>
</context>
<context>
    <name>TFileActions</name>
    <message>
        <source>Setup speichern…</source>
        <translation>Save setup…</translation>
    </message>
    <message>
        <source>Setup öffnen…</source>
        <translation>Open setup…</translation>
    </message>
    <message>
        <source>Bild exportieren…</source>
        <translation>Export picture…</translation>
    </message>
    <message>
        <source>Daten exportieren…</source>
        <translation>Export data…</translation>
    </message>
    <message>
        <source>Setup speichern</source>
        <translation>Save setup</translation>
    </message>
    <message>
        <source>Setups (*.json)</source>
        <translation>Setups (*.json)</translation>
    </message>
    <message>
        <source>Setup öffnen</source>
        <translation>Open setup</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Zeichenfläche als PNG (*.png)</source>
        <translation>Drawing area as PNG (*.png)</translation>
    </message>
    <message>
        <source>ganzes Fenster als PNG (*.png)</source>
        <translation>whole window as PNG (*.png)</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Zellen als CSV (*.csv)</source>
        <translation>Cells as CSV (*.csv)</translation>
    </message>
    <message>
        <source>Graphenkurven als CSV (*.csv)</source>
        <translation>Graph curves as CSV (*.csv)</translation>
    </message>
    <message>
        <source>Daten exportieren</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>Messreihe als CSV (*.csv)</source>
        <translation>Measurement series as CSV (*.csv)</translation>
    </message>
    <message>
        <source>Arbeitsblatt exportieren…</source>
        <translation>Export worksheet…</translation>
    </message>
    <message>
        <source>Arbeitsblatt exportieren</source>
        <translation>Export worksheet</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF (*.pdf)</source>
        <translation>Worksheet as PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TFileError</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Der Speicherplatz, der diesem Benutzer zusteht (Quota), ist aufgebraucht.</source>
        <translation>The disk space allowed to this user (quota) is used up.</translation>
    </message>
    <message>
        <source>Die Datei würde größer, als das Dateisystem oder die Grenze für Dateigrößen erlaubt.</source>
        <translation>The file would be larger than the file system or the limit on file sizes allows.</translation>
    </message>
    <message>
        <source>Die Berechtigung zum Schreiben fehlt.</source>
        <translation>There is no permission to write.</translation>
    </message>
    <message>
        <source>Die Berechtigung zum Lesen fehlt.</source>
        <translation>There is no permission to read.</translation>
    </message>
    <message>
        <source>Das Betriebssystem lässt das nicht zu (die Datei oder der Ordner ist geschützt).</source>
        <translation>The operating system does not allow it (the file or the folder is protected).</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>Die symbolischen Verknüpfungen des Pfades bilden eine Schleife.</source>
        <translation>The symbolic links of the path form a loop.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang für das Dateisystem.</source>
        <translation>The name is too long for the file system.</translation>
    </message>
    <message>
        <source>Das Gerät ist nicht bereit oder nicht vorhanden.</source>
        <translation>The device is not ready or not there.</translation>
    </message>
    <message>
        <source>Beim Zugriff auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.</source>
        <translation>An input/output error occurred on the disk.</translation>
    </message>
    <message>
        <source>Die Datei ist ein Programm, das gerade läuft.</source>
        <translation>The file is a program that is running.</translation>
    </message>
    <message>
        <source>Niemand liest mehr, was das Programm schreibt (die Pipe ist geschlossen).</source>
        <translation>Nobody reads what the program writes any more (the pipe is closed).</translation>
    </message>
    <message>
        <source>Die Datei oder das Gerät ist gerade belegt.</source>
        <translation>The file or the device is busy.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <source>Die Datei ist nicht zum Schreiben geöffnet.</source>
        <translation>The file is not open for writing.</translation>
    </message>
    <message>
        <source>Die Datei auf dem Netzlaufwerk ist nicht mehr gültig.</source>
        <translation>The file on the network drive is no longer valid.</translation>
    </message>
    <message>
        <source>Das Betriebssystem meldet: %1 (Fehler %2).</source>
        <translation>The operating system reports: %1 (error %2).</translation>
    </message>
    <message>
        <source>Die Datei ist nicht zum Lesen geöffnet.</source>
        <translation>The file is not open for reading.</translation>
    </message>
</context>
<context>
    <name>TGraphFiles</name>
    <message>
        <source>de</source>
        <comment>the language of the graph pictures: de or en</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>THeadless</name>
    <message>
        <source>flaechennutzung: %1 von %2 Bildern gerechnet</source>
        <translation>flaechennutzung: %1 of %2 frames computed</translation>
    </message>
    <message>
        <source>flaechennutzung: %1 von %2 Läufen gerechnet</source>
        <translation>flaechennutzung: %1 of %2 runs computed</translation>
    </message>
    <message>
        <source>flaechennutzung: abgebrochen; die Tabelle enthält die %1 fertigen von %2 Läufen.</source>
        <translation>flaechennutzung: stopped; the table holds the %1 finished of %2 runs.</translation>
    </message>
    <message>
        <source>Die %1 fertigen Zeilen bis dahin liegen in „%2“.</source>
        <translation>The %1 rows finished until then are in “%2”.</translation>
    </message>
    <message>
        <source>--worksheet-text: Die Datei „%1“ gibt es nicht.</source>
        <translation>--worksheet-text: There is no file “%1”.</translation>
    </message>
    <message>
        <source>--worksheet-text: „%1“ ist keine gewöhnliche Datei.</source>
        <translation>--worksheet-text: “%1” is not a regular file.</translation>
    </message>
    <message>
        <source>--worksheet-text: „%1“ hat %2 Bytes; eine Aufgabe hat höchstens %3.</source>
        <translation>--worksheet-text: “%1” has %2 bytes; a task has at most %3.</translation>
    </message>
    <message>
        <source>--worksheet-text: „%1“ lässt sich nicht lesen: %2.</source>
        <translation>--worksheet-text: “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>--worksheet-text: „%1“ ist kein Text in UTF-8.</source>
        <translation>--worksheet-text: “%1” is no UTF-8 text.</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>Bedienelement</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>was es tut</source>
        <translation>what it does</translation>
    </message>
    <message>
        <source>Taste</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>was sie tut</source>
        <translation>what it does</translation>
    </message>
    <message>
        <source>Pause, und weiter</source>
        <translation>Pause, and on again</translation>
    </message>
    <message>
        <source>Einzelschritt (in der Pause)</source>
        <translation>Single step (while paused)</translation>
    </message>
    <message>
        <source>Märkte bewegen, an und aus</source>
        <translation>Move markets, on and off</translation>
    </message>
    <message>
        <source>Märkte löschen</source>
        <translation>Clear markets</translation>
    </message>
    <message>
        <source>Legende zeigen und verbergen</source>
        <translation>Show and hide the legend</translation>
    </message>
    <message>
        <source>diese Hilfe</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>Startwerte: die sieben Schieberegler zurück auf ihre Anfangsstellung</source>
        <translation>Start values: the seven scroll bars back to their starting positions</translation>
    </message>
    <message>
        <source>Setup speichern</source>
        <translation>Save setup</translation>
    </message>
    <message>
        <source>Setup öffnen</source>
        <translation>Open setup</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Daten exportieren</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>zum nächsten Bedienelement (Umschalt+Tab: zum vorigen)</source>
        <translation>to the next control (Shift+Tab: to the previous one)</translation>
    </message>
    <message>
        <source>auf einem Schieberegler: seinen Wert eintippen (wie ein Doppelklick auf die Zahl daneben)</source>
        <translation>on a scroll bar: type its value (as a double click on the number beside it does)</translation>
    </message>
    <message>
        <source>Pfeiltasten, Eingabe, Leertaste</source>
        <translation>Arrow keys, Enter, Space</translation>
    </message>
    <message>
        <source>auf der Zeichenfläche: das Fadenkreuz bewegen (mit Umschalt um 10 Pixel) und dort einen Markt setzen</source>
        <translation>on the drawing area: move the cross-hair (with Shift by 10 pixels) and place a market there</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>wie das Modell rechnet</source>
        <translation>as the model computes it</translation>
    </message>
    <message>
        <source>im Bild des Graphen</source>
        <translation>in the graph&apos;s picture</translation>
    </message>
    <message>
        <source>Umsatz V</source>
        <translation>Revenue V</translation>
    </message>
    <message>
        <source>Produktionskosten C</source>
        <translation>Production cost C</translation>
    </message>
    <message>
        <source>Bid-Preis</source>
        <translation>Bid price</translation>
    </message>
    <message>
        <source>Bodenpreis P</source>
        <translation>Land price P</translation>
    </message>
    <message>
        <source>Schieberegler</source>
        <translation>Scroll bar</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Shown</translation>
    </message>
    <message>
        <source>im Modell</source>
        <translation>In the model</translation>
    </message>
    <message>
        <source>Betriebsgröße q</source>
        <translation>Firm size q</translation>
    </message>
    <message>
        <source>die Stellung</source>
        <translation>the position</translation>
    </message>
    <message>
        <source>q = die Stellung</source>
        <translation>q = the position</translation>
    </message>
    <message>
        <source>Transp-Kost-Ahb. vtrans</source>
        <translation>Transp. cost vtrans</translation>
    </message>
    <message>
        <source>die Stellung / 10</source>
        <translation>the position / 10</translation>
    </message>
    <message>
        <source>trans = die Stellung; die Kosten steigen um trans / 100 = vtrans / 10 pro Pixel</source>
        <translation>trans = the position; the cost rises by trans / 100 = vtrans / 10 per pixel</translation>
    </message>
    <message>
        <source>Kundensensibilität vkund</source>
        <translation>Customer sensitivity vkund</translation>
    </message>
    <message>
        <source>kund = die Stellung; der Umsatz fällt um kund / 100 = vkund / 10 pro Pixel</source>
        <translation>kund = the position; the revenue falls by kund / 100 = vkund / 10 per pixel</translation>
    </message>
    <message>
        <source>Gewinn G</source>
        <translation>Profit G</translation>
    </message>
    <message>
        <source>G = die Stellung</source>
        <translation>G = the position</translation>
    </message>
    <message>
        <source>Maximalpreis (mp)</source>
        <translation>Max. price (mp)</translation>
    </message>
    <message>
        <source>mp = die Stellung; am Markt ist P = 100 · mp</source>
        <translation>mp = the position; at a market P = 100 · mp</translation>
    </message>
    <message>
        <source>Preisabnahme (vpt)</source>
        <translation>Price decay (vpt)</translation>
    </message>
    <message>
        <source>pt = die Stellung; im Nenner steht t · pt / 10 = t · vpt</source>
        <translation>pt = the position; the denominator holds t · pt / 10 = t · vpt</translation>
    </message>
    <message>
        <source>t ist die Entfernung der Zelle zum nächsten Markt in Pixeln, höchstens 1000 (ohne Markt 1000). Jeder Wert wird auf eine ganze Zahl gerundet, eine Hälfte zur geraden Zahl; V wird gerundet, bevor C es verwendet. Beispiel bei den Startwerten, 24 Pixel vom Markt: V = 65, C = 24, Bid-Preis 31, Bodenpreis 35.</source>
        <translation>t is the cell&apos;s distance to the nearest market in pixels, at most 1000 (1000 without a market). Every value is rounded to a whole number, a half to the even one; V is rounded before C uses it. For example at the start values, 24 pixels from a market: V = 65, C = 24, bid price 31, land price 35.</translation>
    </message>
    <message>
        <source>Die Bilder der Graphen schreiben die Formeln verkürzt: Ihr vkund und vtrans sind ein Zehntel des angezeigten Werts pro Pixel, die Kosten teilen U + q (U ist der Umsatz V) durch 10, und „Preis P“ im dritten Bild ist der Bid-Preis, nicht der Bodenpreis. Die Umsatzkurve zeigt V / 2. Der Bodenpreis addiert 0,01 zum Nenner, damit er am Markt endlich bleibt.</source>
        <translation>The graphs&apos; pictures write the formulas in short: their vkund and vtrans are a tenth of the shown value per pixel, the cost divides U + q (U is the revenue V) by 10, and “Preis P” in the third picture is the bid price, not the land price. The revenue curve shows V / 2. The land price adds 0.01 to the denominator, so that it stays finite at a market.</translation>
    </message>
    <message>
        <source>Gelbe Zellen: Bid-Preis gleich Bodenpreis, nach dem Runden. Die Graphen zeigen 21 Zellen der Zeile des ersten Markts, vom Markt zur Mitte des Felds hin, 6 Pixel auseinander.</source>
        <translation>Yellow cells: bid price equal to the land price, after rounding. The graphs show 21 cells of the first market&apos;s row, from the market towards the middle of the field, 6 pixels apart.</translation>
    </message>
    <message>
        <source>Städtisches Flächennutzungsmodell – Hilfe</source>
        <translation>Urban land use model – help</translation>
    </message>
    <message>
        <source>Mit der linken Maustaste in die Zeichenfläche klicken setzt einen Markt. Jede Zelle sucht den nächsten Markt und berechnet aus der Entfernung Umsatz, Produktionskosten, Bid-Preis und Bodenpreis. Die rechte Maustaste öffnet ein Menü mit Setups, Exporten und der Ansicht.</source>
        <translation>A click with the left mouse button into the drawing area places a market. Every cell finds its nearest market and computes revenue, production cost, bid price and land price from the distance. The right mouse button opens a menu with setups, exports and the view.</translation>
    </message>
    <message>
        <source>Bedienelemente</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Es zeigt immer nur eine Anzeige ihre Farben: „Distanzen anzeigen“ vor den Produktionskosten, diese vor dem Bid-Preis und dieser vor dem Umsatz. Eine Anzeige der Ansicht (Bodenpreis, bezahlbare Zone) geht allen vor; die gelben Zellen liegen über jeder Anzeige.</source>
        <translation>Only one display shows its colours at a time: “Show distances” before the production cost, that before the bid price, and that before the revenue. A display of the view (land price, affordable zone) goes before all of them; the yellow cells lie over every display.</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Formeln</source>
        <translation>Formulas</translation>
    </message>
    <message>
        <source>In die Zeichenfläche tippen setzt einen Markt. Jede Zelle sucht den nächsten Markt und berechnet aus der Entfernung Umsatz, Produktionskosten, Bid-Preis und Bodenpreis. Lange drücken öffnet ein Menü mit Setups, Exporten und der Ansicht; zweimal auf die Zahl neben einem Schieberegler tippen, um einen Wert einzugeben.</source>
        <translation>A tap into the drawing area places a market. Every cell finds its nearest market and computes revenue, production cost, bid price and land price from the distance. A long press opens a menu with setups, exports and the view; a double tap on the number beside a slider types a value.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Die Bedienelemente, die Farben, die Tasten und die Formeln des Modells; Escape schließt die Hilfe.</source>
        <translation>The controls, the colours, the keys and the model&apos;s formulas; Escape closes the help.</translation>
    </message>
</context>
<context>
    <name>TLegend</name>
    <message>
        <source>Distanz t zum nächsten Markt in Pixeln</source>
        <translation>Distance t to the nearest market in pixels</translation>
    </message>
    <message>
        <source>Weiß am Markt, dunkler mit der Entfernung; schwarz ab 510 Pixeln und ohne Markt.</source>
        <translation>White at a market, darker with distance; black from 510 pixels on and without a market.</translation>
    </message>
    <message>
        <source>Produktionskosten C</source>
        <translation>Production cost C</translation>
    </message>
    <message>
        <source>Helles Rot, wo die Kosten niedrig sind; schwarz ab 255.</source>
        <translation>Bright red where the cost is low; black from 255 on.</translation>
    </message>
    <message>
        <source>Bid-Preis (Angebot)</source>
        <translation>Bid price (offer)</translation>
    </message>
    <message>
        <source>Schwarz bei 0 und darunter, volles Grün ab 85.</source>
        <translation>Black at 0 and below, full green from 85 on.</translation>
    </message>
    <message>
        <source>Umsatz V</source>
        <translation>Revenue V</translation>
    </message>
    <message>
        <source>Schwarz bei 0 und darunter, volles Gelb ab 128.</source>
        <translation>Black at 0 and below, full yellow from 128 on.</translation>
    </message>
    <message>
        <source>Bodenpreis P, logarithmische Skala</source>
        <translation>Land price P, logarithmic scale</translation>
    </message>
    <message>
        <source>Volles Violett am Markt (100 · mp), schwarz bei 1 und darunter.</source>
        <translation>Full purple at a market (100 · mp), black at 1 and below.</translation>
    </message>
    <message>
        <source>Keine Anzeige gewählt: Die Zellen sind schwarz.</source>
        <translation>No display chosen: the cells are black.</translation>
    </message>
    <message>
        <source>Bid-Preis mindestens so hoch wie der Bodenpreis: Hier kann die Nutzung den Boden bezahlen.</source>
        <translation>Bid price at least as high as the land price: here the use can pay for the land.</translation>
    </message>
    <message>
        <source>Bid-Preis unter dem Bodenpreis.</source>
        <translation>Bid price below the land price.</translation>
    </message>
    <message>
        <source>Mögliche Nutzungsstandorte: Bid-Preis gleich Bodenpreis.</source>
        <translation>Possible sites of the use: bid price equal to the land price.</translation>
    </message>
    <message>
        <source>Helle Linie: die Zellen, deren Werte die Graphen zeigen.</source>
        <translation>Light line: the cells whose values the graphs show.</translation>
    </message>
    <message>
        <source>Markt: Punkt mit grünem Rand.</source>
        <translation>Market: dot with a green rim.</translation>
    </message>
    <message>
        <source>am Markt: %1</source>
        <translation>at a market: %1</translation>
    </message>
    <message>
        <source>Ruhige Bewegung: %1 Pixel pro Bild, so schnell, wie der Rechner Bilder rechnet.</source>
        <translation>Calm motion: %1 pixels a frame, as fast as the machine computes frames.</translation>
    </message>
    <message>
        <source>Ruhige Bewegung: %1 Pixel pro Bild, bei Tempo %2 also %3 Pixel pro Sekunde.</source>
        <translation>Calm motion: %1 pixels a frame, so at speed %2 %3 pixels a second.</translation>
    </message>
    <message>
        <source>Höchster Bodenpreis einer Zelle im Feld: %1.</source>
        <translation>Highest land price of a cell in the field: %1.</translation>
    </message>
    <message>
        <source>Im dritten Graphen ist „Preis P = V − C − G“ der Bid-Preis (grün), nicht der Bodenpreis (oliv).</source>
        <translation>In the third graph, “Preis P = V − C − G” is the bid price (green), not the land price (olive).</translation>
    </message>
</context>
<context>
    <name>TLegendWindow</name>
    <message>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
</context>
<context>
    <name>TLink</name>
    <message>
        <source>Für einen Link fehlt die Adresse der Webseite.</source>
        <translation>A link needs the address of the web page.</translation>
    </message>
    <message>
        <source>Der Link wäre %1 Zeichen lang, höchstens %2 sind möglich; das Setup lässt sich als Datei speichern.</source>
        <translation>The link would be %1 characters long, at most %2 are possible; the setup can be saved as a file.</translation>
    </message>
    <message>
        <source>Der Link ist %1 Zeichen lang; ein Link auf ein Setup hat höchstens %2.</source>
        <translation>The link is %1 characters long; a link to a setup has at most %2.</translation>
    </message>
    <message>
        <source>Das ist kein Link auf ein Setup: Nach dem # fehlt „s=“.</source>
        <translation>This is no link to a setup: “s=” is missing after the #.</translation>
    </message>
    <message>
        <source>Der Link ist beschädigt: Nach „s=“ stehen Zeichen, die kein Link dieses Programms enthält.</source>
        <translation>The link is damaged: after “s=” there are characters that no link of this program holds.</translation>
    </message>
    <message>
        <source>Der Link ist beschädigt oder unvollständig: Seine Daten lassen sich nicht entpacken.</source>
        <translation>The link is damaged or incomplete: its data cannot be unpacked.</translation>
    </message>
    <message>
        <source>Die Daten des Links sind entpackt größer als ein Setup sein darf (höchstens %1 Bytes).</source>
        <translation>The link’s data, unpacked, are larger than a setup may be (at most %1 bytes).</translation>
    </message>
</context>
<context>
    <name>TLinkActions</name>
    <message>
        <source>Link kopieren</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Link öffnen…</source>
        <translation>Open link…</translation>
    </message>
    <message>
        <source>Für einen Link braucht das Programm die Adresse der Webseite, die das Modell zeigt. Sie wird einmal beim Start angegeben und gemerkt, zum Beispiel:
flaechennutzung --page-url https://schule.example/flaechennutzung/index.html</source>
        <translation>For a link the program needs the address of the web page that shows the model. It is given once at start and remembered, for example:
flaechennutzung --page-url https://schule.example/flaechennutzung/index.html</translation>
    </message>
    <message>
        <source>Der Link zu dieser Situation (%1 Zeichen) ist in der Zwischenablage.</source>
        <translation>The link to this situation (%1 characters) is on the clipboard.</translation>
    </message>
    <message>
        <source>Link öffnen</source>
        <translation>Open link</translation>
    </message>
    <message>
        <source>Link zu einer Situation:</source>
        <translation>Link to a situation:</translation>
    </message>
    <message>
        <source>QR-Code des Links</source>
        <translation>QR code of the link</translation>
    </message>
    <message>
        <source>Der Link ist mit %1 Zeichen zu lang für einen QR-Code.</source>
        <translation>At %1 characters, the link is too long for a QR code.</translation>
    </message>
</context>
<context>
    <name>TMeasurementWindow</name>
    <message>
        <source>Messwert aufnehmen</source>
        <translation>Record measurement</translation>
    </message>
    <message>
        <source>Messreihe…</source>
        <translation>Measurement series…</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Measurement series</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Zeilen löschen</source>
        <translation>Delete rows</translation>
    </message>
    <message>
        <source>Löscht die ausgewählten Zeilen (Entf).</source>
        <translation>Deletes the selected rows (Delete).</translation>
    </message>
    <message>
        <source>x-Achse</source>
        <translation>x axis</translation>
    </message>
    <message>
        <source>y-Achse</source>
        <translation>y axis</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1 über %2</source>
        <translation>%1 against %2</translation>
    </message>
    <message>
        <source>Eine Zeile je aufgenommenem Messwert: die Parameter, die Kontrollkästchen und die Kennzahlen.</source>
        <translation>One row per recorded measurement: the parameters, the check boxes and the figures.</translation>
    </message>
    <message>
        <source>Die Spalte, die das Diagramm nach rechts aufträgt.</source>
        <translation>The column the chart plots to the right.</translation>
    </message>
    <message>
        <source>Die Spalte, die das Diagramm nach oben aufträgt.</source>
        <translation>The column the chart plots upwards.</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Die gewählte Spalte über der anderen, ein Punkt je Messwert.</source>
        <translation>The chosen column against the other, one point per measurement.
</translation>
    </message>
</context>
<context>
    <name>TMeasurements</name>
    <message>
        <source>Märkte</source>
        <translation>Markets</translation>
    </message>
    <message>
        <source>Nutzungsstandorte</source>
        <translation>Usable sites</translation>
    </message>
    <message>
        <source>bezahlbare Zellen</source>
        <translation>Affordable cells</translation>
    </message>
    <message>
        <source>Anteil bezahlbar</source>
        <translation>Share affordable</translation>
    </message>
    <message>
        <source>höchster Bodenpreis</source>
        <translation>Highest land price</translation>
    </message>
    <message>
        <source>mittlerer Bid-Preis</source>
        <translation>Mean bid price</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>vtrans</source>
        <translation>vtrans</translation>
    </message>
    <message>
        <source>vkund</source>
        <translation>vkund</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>mp</source>
        <translation>mp</translation>
    </message>
    <message>
        <source>vpt</source>
        <translation>vpt</translation>
    </message>
    <message>
        <source>Mausradius</source>
        <translation>Mouse radius</translation>
    </message>
    <message>
        <source>Umsatz</source>
        <translation>Revenue</translation>
    </message>
    <message>
        <source>Produktionskosten</source>
        <translation>Production cost</translation>
    </message>
    <message>
        <source>Bid-Preis</source>
        <translation>Bid price</translation>
    </message>
    <message>
        <source>Distanzen</source>
        <translation>Distances</translation>
    </message>
    <message>
        <source>Nutzungsstandorte anzeigen</source>
        <translation>Show usable sites</translation>
    </message>
    <message>
        <source>Graphenbereich</source>
        <translation>Graphs’ range</translation>
    </message>
    <message>
        <source>Märkte bewegen</source>
        <translation>Move markets</translation>
    </message>
    <message>
        <source>Ringradius innen</source>
        <translation>Ring radius (inner)</translation>
    </message>
    <message>
        <source>Ringradius außen</source>
        <translation>Ring radius (outer)</translation>
    </message>
</context>
<context>
    <name>TMovePlate</name>
    <message>
        <source>Städtisches Flächennutzungsmodell</source>
        <translation>Urban Land Use Model</translation>
    </message>
    <message>
        <source>Anzahl Märkte:</source>
        <translation>Markets:</translation>
    </message>
    <message>
        <source>MausRadius:</source>
        <translation>Mouse radius:</translation>
    </message>
    <message>
        <source>Umsatzkurve V:</source>
        <translation>Revenue curve V:</translation>
    </message>
    <message>
        <source>Produktionskosten C:</source>
        <translation>Production cost C:</translation>
    </message>
    <message>
        <source>Bid-Preis-Kurve BPK</source>
        <translation>Bid-price curve BPC</translation>
    </message>
    <message>
        <source>und Boden-Marktpreis:</source>
        <translation>and land market price:</translation>
    </message>
    <message>
        <source>In der Zeichenfläche mit der linken Maustaste klicken, um einen zentralen Bereich zu erstellen.</source>
        <translation>Click into the drawing area with the left mouse button to create a central place.</translation>
    </message>
    <message>
        <source>Attract/Repel</source>
        <translation>Attract/Repel</translation>
    </message>
    <message>
        <source>Märkte bewegen</source>
        <translation>Move markets</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Distanzen anzeigen</source>
        <translation>Show distances</translation>
    </message>
    <message>
        <source>Eigenschaften der Nutzung:</source>
        <translation>Properties of the land use:</translation>
    </message>
    <message>
        <source>Betriebsgröße q:</source>
        <translation>Firm size q:</translation>
    </message>
    <message>
        <source>Transp-Kost-Ahb. vtrans:</source>
        <translation>Transp. cost vtrans:</translation>
    </message>
    <message>
        <source>Kundensensibilität vkund:</source>
        <translation>Customer sens. vkund:</translation>
    </message>
    <message>
        <source>Gewinn G:</source>
        <translation>Profit G:</translation>
    </message>
    <message>
        <source>Produktionskosten anzeigen</source>
        <translation>Show production cost</translation>
    </message>
    <message>
        <source>Märkte löschen</source>
        <translation>Clear markets</translation>
    </message>
    <message>
        <source>Umsatz anzeigen</source>
        <translation>Show revenue</translation>
    </message>
    <message>
        <source>Bid-Price (Angebote) anzeigen</source>
        <translation>Show bid price (offers)</translation>
    </message>
    <message>
        <source>Bodenpreisfunktion:</source>
        <translation>Land price function:</translation>
    </message>
    <message>
        <source>Maximalpreis (mp):</source>
        <translation>Max. price (mp):</translation>
    </message>
    <message>
        <source>Preisabnahme (vpt):</source>
        <translation>Price decay (vpt):</translation>
    </message>
    <message>
        <source>f: y = mp / (t * vpt)</source>
        <translation>f: y = mp / (t * vpt)</translation>
    </message>
    <message>
        <source>Tempo (Bilder pro s):</source>
        <translation>Speed (frames per s):</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>Mögliche Nutzungsstandorte anzeigen = gelbe Zellen</source>
        <translation>Show possible sites of the use = yellow cells</translation>
    </message>
    <message>
        <source>Bereich der Daten für die Graphen anzeigen = helle Linie</source>
        <translation>Show the range of the graphs&apos; data = light line</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Zeichenfläche</source>
        <translation>Drawing area</translation>
    </message>
    <message>
        <source>Ein Klick, oder Eingabe und Leertaste am Fadenkreuz, setzt einen Markt; die Pfeiltasten bewegen das Fadenkreuz, mit Umschalt um 10 Pixel; das Kontextmenü hat Setups und Exporte.</source>
        <translation>A click, or Enter and Space at the cross-hair, places a market; the arrow keys move the cross-hair, with Shift by 10 pixels; the context menu has setups and exports.</translation>
    </message>
    <message>
        <source>Mausradius</source>
        <translation>Mouse radius</translation>
    </message>
    <message>
        <source>Märkte näher am Mauszeiger als dieser Radius werden weggeschoben.</source>
        <translation>Markets closer to the mouse pointer than this radius are pushed away.</translation>
    </message>
    <message>
        <source>Betriebsgröße q</source>
        <translation>Firm size q</translation>
    </message>
    <message>
        <source>Erhöht Umsatz und Produktionskosten.</source>
        <translation>Raises revenue and production cost.</translation>
    </message>
    <message>
        <source>Transportkostenabhängigkeit vtrans</source>
        <translation>Transport cost dependence vtrans</translation>
    </message>
    <message>
        <source>Wie schnell die Kosten mit der Entfernung steigen.</source>
        <translation>How fast the cost rises with distance.</translation>
    </message>
    <message>
        <source>Kundensensibilität vkund</source>
        <translation>Customer sensitivity vkund</translation>
    </message>
    <message>
        <source>Wie schnell der Umsatz mit der Entfernung fällt.</source>
        <translation>How fast the revenue falls with distance.</translation>
    </message>
    <message>
        <source>Gewinn G</source>
        <translation>Profit G</translation>
    </message>
    <message>
        <source>Der Gewinn, den die Nutzung erwirtschaften muss.</source>
        <translation>The profit the use must earn.</translation>
    </message>
    <message>
        <source>Maximalpreis mp</source>
        <translation>Maximum price mp</translation>
    </message>
    <message>
        <source>Der Bodenpreis an einem Markt ist 100 mal mp.</source>
        <translation>The land price at a market is 100 times mp.</translation>
    </message>
    <message>
        <source>Preisabnahme vpt</source>
        <translation>Price decay vpt</translation>
    </message>
    <message>
        <source>Wie schnell der Bodenpreis mit der Entfernung fällt.</source>
        <translation>How fast the land price falls with distance.</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Höchstens so viele Bilder pro Sekunde; ganz rechts so schnell wie möglich.</source>
        <translation>At most this many frames per second; at the far right as fast as possible.</translation>
    </message>
    <message>
        <source>Zellen in Gelb: heller, wo der Umsatz hoch ist.</source>
        <translation>Cells in yellow: brighter where the revenue is high.</translation>
    </message>
    <message>
        <source>Zellen in Rot: heller, wo die Kosten niedrig sind.</source>
        <translation>Cells in red: brighter where the cost is low.</translation>
    </message>
    <message>
        <source>Zellen in Grün: heller, wo der Bid-Preis hoch ist.</source>
        <translation>Cells in green: brighter where the bid price is high.</translation>
    </message>
    <message>
        <source>Zellen in Grau: weiß am Markt, schwarz ab 510 Pixeln Entfernung.</source>
        <translation>Cells in grey: white at a market, black from 510 pixels away.</translation>
    </message>
    <message>
        <source>Gelbe Zellen, wo Bid-Preis und Bodenpreis gleich sind.</source>
        <translation>Yellow cells where the bid price equals the land price.</translation>
    </message>
    <message>
        <source>Eine helle Linie über den Zellen, die die Graphen zeigen.</source>
        <translation>A light line over the cells the graphs show.</translation>
    </message>
    <message>
        <source>Die Märkte wandern, und der Mauszeiger schiebt sie.</source>
        <translation>The markets drift, and the mouse pointer pushes them.</translation>
    </message>
    <message>
        <source>Nur mit der Maus: Der Zeiger zieht die Märkte an, statt sie wegzuschieben, und zurück.</source>
        <translation>With the mouse only: the pointer pulls the markets instead of pushing them, and back.</translation>
    </message>
    <message>
        <source>Entfernt alle Märkte.</source>
        <translation>Removes every market.</translation>
    </message>
    <message>
        <source>Hält das Modell an und lässt es weiterlaufen; angehalten ist der Rand rot.</source>
        <translation>Stops the model and lets it run on; while stopped the margin is red.</translation>
    </message>
    <message>
        <source>Rechnet während der Pause genau ein Bild.</source>
        <translation>Computes exactly one frame while paused.</translation>
    </message>
    <message>
        <source>Umsatzkurve</source>
        <translation>Revenue curve</translation>
    </message>
    <message>
        <source>Der halbe Umsatz entlang der Zeile des ersten Markts.</source>
        <translation>Half the revenue along the first market&apos;s row.</translation>
    </message>
    <message>
        <source>Produktionskostenkurve</source>
        <translation>Production cost curve</translation>
    </message>
    <message>
        <source>Die Produktionskosten entlang der Zeile des ersten Markts.</source>
        <translation>The production cost along the first market&apos;s row.</translation>
    </message>
    <message>
        <source>Bid-Preis- und Bodenpreiskurve</source>
        <translation>Bid-price and land price curve</translation>
    </message>
    <message>
        <source>Bid-Preis und Bodenpreis entlang der Zeile des ersten Markts.</source>
        <translation>Bid price and land price along the first market&apos;s row.</translation>
    </message>
    <message>
        <source>Anzahl Märkte</source>
        <translation>Number of markets</translation>
    </message>
    <message>
        <source>%1 Es wird weiter versucht.</source>
        <translation>%1 The program keeps trying.</translation>
    </message>
    <message>
        <source>Werte der Zelle</source>
        <translation>Values of the cell</translation>
    </message>
    <message>
        <source>Die Werte der Zelle unter dem Mauszeiger oder unter dem Fadenkreuz.</source>
        <translation>The values of the cell under the mouse pointer or under the cross-hair.</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>%1 braucht einen Wert.</source>
        <translation>%1 needs a value.</translation>
    </message>
    <message>
        <source>%1 nimmt keinen Wert.</source>
        <translation>%1 takes no value.</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine ganze Zahl.</source>
        <translation>%1: “%2” is not a whole number.</translation>
    </message>
    <message>
        <source>%1: %2 liegt nicht zwischen %3 und %4.</source>
        <translation>%1: %2 is not between %3 and %4.</translation>
    </message>
    <message>
        <source>--market: „%1“ ist keine Stelle der Form X,Y.</source>
        <translation>--market: “%1” is not a place of the form X,Y.</translation>
    </message>
    <message>
        <source>%1: „%2“ hat nicht die Form NAME=WERT.</source>
        <translation>%1: “%2” does not have the form NAME=VALUE.</translation>
    </message>
    <message>
        <source>--set: Eine Bildlaufleiste „%1“ gibt es nicht (siehe --help).</source>
        <translation>--set: there is no scroll bar “%1” (see --help).</translation>
    </message>
    <message>
        <source>--check: Ein Kontrollkästchen „%1“ gibt es nicht (siehe --help).</source>
        <translation>--check: there is no check box “%1” (see --help).</translation>
    </message>
    <message>
        <source>--lang: „%1“ ist keine der Sprachen de, en.</source>
        <translation>--lang: “%1” is none of the languages de, en.</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“ (siehe --help).</source>
        <translation>Unknown option “%1” (see --help).</translation>
    </message>
    <message>
        <source>%1 gilt nur ohne Fenster, mit --headless.</source>
        <translation>%1 applies only without a window, with --headless.</translation>
    </message>
    <message>
        <source>--frame-rate gilt nur im Fenster, nicht mit --headless.</source>
        <translation>--frame-rate applies only to the window, not with --headless.</translation>
    </message>
    <message>
        <source>%1 (%2 bis %3)</source>
        <translation>%1 (%2 to %3)</translation>
    </message>
    <message>
        <source>%1: Der Dateiname ist leer.</source>
        <translation>%1: The file name is empty.</translation>
    </message>
    <message>
        <source>%1 braucht mindestens ein gerechnetes Bild (--frames 1 oder mehr): das Fenster rechnet eines, bevor es etwas zeigt.</source>
        <translation>%1 needs at least one computed frame (--frames 1 or more): the window computes one before it shows anything.</translation>
    </message>
    <message>
        <source>Nur eine Ausgabe kann auf die Standardausgabe (-) gehen, nicht %1 und %2.</source>
        <translation>Only one output can go to standard output (-), not %1 and %2.</translation>
    </message>
    <message>
        <source>--sweep: Eine Bildlaufleiste „%1“ gibt es nicht (siehe --help).</source>
        <translation>--sweep: there is no scroll bar “%1” (see --help).</translation>
    </message>
    <message>
        <source>--sweep: „%1“ hat nicht die Form NAME=VON:BIS:SCHRITT.</source>
        <translation>--sweep: “%1” does not have the form NAME=FROM:TO:STEP.</translation>
    </message>
    <message>
        <source>--sweep %1: Das Ende %2 liegt vor dem Anfang %3.</source>
        <translation>--sweep %1: the end %2 lies before the start %3.</translation>
    </message>
    <message>
        <source>--slice: „%1“ hat nicht die Form K/N.</source>
        <translation>--slice: “%1” does not have the form K/N.</translation>
    </message>
    <message>
        <source>%1 gilt nur mit --sweep.</source>
        <translation>%1 applies only with --sweep.</translation>
    </message>
    <message>
        <source>--sweep braucht --table DATEI für seine Tabelle.</source>
        <translation>--sweep needs --table FILE for its table.</translation>
    </message>
    <message>
        <source>Mit --sweep schreibt das Programm nur die Tabelle (--table), nicht %1.</source>
        <translation>With --sweep the program writes only the table (--table), not %1.</translation>
    </message>
    <message>
        <source>--sweep: %1 ist zweimal angegeben.</source>
        <translation>--sweep: %1 is given twice.</translation>
    </message>
    <message>
        <source>--sweep: Das Raster hätte %1 Läufe, höchstens %2 sind möglich.</source>
        <translation>--sweep: the grid would have %1 runs, at most %2 are possible.</translation>
    </message>
    <message>
        <source>--page-url: „%1“ ist keine Adresse, die mit http:// oder https:// beginnt.</source>
        <translation>--page-url: “%1” is no address that begins with http:// or https://.</translation>
    </message>
    <message>
        <source>--page-url gilt nur im Fenster, nicht mit --headless.</source>
        <translation>--page-url applies only in the window, not with --headless.</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keiner der Werte %3.</source>
        <translation>%1: “%2” is none of the values %3.</translation>
    </message>
    <message>
        <source>--zoom: „%1“ ist keine der Stufen %2.</source>
        <translation>--zoom: “%1” is none of the steps %2.</translation>
    </message>
    <message>
        <source>--zoom gilt nur im Fenster, nicht mit --headless.</source>
        <translation>--zoom applies only to the window, not with --headless.</translation>
    </message>
    <message>
        <source>--page-url: In „%1“ steht ein Leerzeichen oder Steuerzeichen; eine Adresse hat keines.</source>
        <translation>--page-url: “%1” holds a space or a control character; an address has none.</translation>
    </message>
    <message>
        <source>--page-url: „%1“ ist keine gültige Adresse.</source>
        <translation>--page-url: “%1” is no valid address.</translation>
    </message>
    <message>
        <source>--page-url: In „%1“ fehlt der Name des Rechners, etwa https://schule.example/modell/.</source>
        <translation>--page-url: “%1” lacks the name of the host, such as https://schule.example/modell/.</translation>
    </message>
    <message>
        <source>%1 ist zweimal angegeben.</source>
        <translation>%1 is given twice.</translation>
    </message>
    <message>
        <source>--example: „%1“ ist keines der Beispiele %2.</source>
        <translation>--example: “%1” is none of the examples %2.</translation>
    </message>
    <message>
        <source>--example und --setup schließen einander aus: Ein Beispiel ist ein Setup.</source>
        <translation>--example and --setup exclude each other: an example is a setup.</translation>
    </message>
    <message>
        <source>%1 gilt nur mit --worksheet.</source>
        <translation>%1 only applies with --worksheet.</translation>
    </message>
    <message>
        <source>Aufruf:
  flaechennutzung [--frame-rate N] [--lang de|en] [--zoom FAKTOR] [--setup DATEI|LINK|-] [--page-url ADRESSE]
  flaechennutzung --headless [--setup DATEI|LINK|- | --example NAME] [--market X,Y]... [--set NAME=POSITION]...
                  [--check NAME=0|1]... [--show ANZEIGE] [--site-colour FARBE] [--calm-motion] [--frames N]
                  [--png DATEI] [--csv DATEI] [--save-setup DATEI] [--worksheet DATEI.pdf]
                  [--worksheet-text DATEI] [--worksheet-black]
                  [--table DATEI] [--sweep NAME=VON:BIS:SCHRITT]... [--jobs N] [--slice K/N]

Städtisches Flächennutzungsmodell: Märkte in ein Stadtfeld setzen und sehen, wie Umsatz, Kosten,
Bid-Preis und Bodenpreis mit der Entfernung fallen. Die Bilder der Graphen (Graph.bmp, Graph2.bmp,
Graph3.bmp) liest das Programm aus seinem Arbeitsverzeichnis; liegen dort seine eigenen deutschen,
zeigt das englische Fenster an ihrer Stelle seine englischen.

Im Fenster:
  --frame-rate N        höchstens N Bilder pro Sekunde, 1 bis 60; 0: so schnell wie möglich (sonst 60)
  --lang de|en          Sprache der Oberfläche (sonst Englisch, wenn das System Englisch spricht,
                        und Deutsch in jedem anderen Fall)
  --zoom FAKTOR         das ganze Fenster vergrößert zeigen, für einen Beamer: 1, 1.25, 1.5, 2 oder
                        fit (so groß, wie der Bildschirm erlaubt); nur für diesen Start (sonst die
                        zuletzt mit den Tasten gewählte Stufe)
  --setup DATEI|LINK|-  mit einem gespeicherten Setup beginnen, oder mit dem Setup eines Links
                        (https://…#s=…, auch aus einer Datei); - liest Setup oder Link von der
                        Standardeingabe, etwa einen Link, der für ein Argument zu lang ist
  --page-url ADRESSE    die Adresse der Webseite des Modells, für die „Link kopieren“ Links macht
                        (wird gemerkt, einmal angeben genügt)
  --help                diese Hilfe

Tasten im Fenster, neben denen der Knöpfe (P, N, M, Entf) und der Menüs:
  Strg+Plus, Strg+Minus das Fenster eine Stufe größer, kleiner: 100, 125, 150, 200 %, danach fit;
                        die Stufe gilt auch beim nächsten Start
  Strg+0                wieder 100 %
  F2                    das Feld in Worten beschreiben: die Beschreibung der Zeichenfläche für
                        Bildschirmleser (Märkte, Nutzungsstandorte, Bodenpreis, die Zelle am Zeiger)

Ohne Fenster, ohne Anzeige (--headless), in dieser Reihenfolge:
  --setup DATEI|LINK|-  zuerst ein gespeichertes Setup oder das Setup eines Links öffnen
                        (-: von der Standardeingabe)
  --example NAME        zuerst ein vorbereitetes Beispiel öffnen (wie das Menü „Beispiele“), mit seiner
                        Aufgabe für das Arbeitsblatt: %4
  --market X,Y          den Mauszeiger an die Stelle (X, Y) der Zeichenfläche bewegen und klicken
  --set NAME=POSITION   eine Bildlaufleiste auf die Position stellen
  --check NAME=0|1      ein Kontrollkästchen setzen (1) oder löschen (0), wie ein Klick darauf
                        (--market, --set und --check wirken in der Reihenfolge der Angabe)
  --show ANZEIGE        die Zellen anders färben: designed (wie entworfen, nach den Kontrollkästchen),
                        land-price (Bodenpreis) oder affordable (bezahlbare Zone: Bid-Preis ≥ Bodenpreis)
  --site-colour FARBE   die möglichen Nutzungsstandorte yellow (gelb, wie entworfen) oder contrast (cyan)
  --calm-motion         ruhige Bewegung: jeder Markt wandert 2 Pixel pro Bild
  --frames N            dann N Bilder rechnen (sonst 1; 0 nur ohne --png, --csv, --table, --worksheet)
  --png DATEI           die Zeichenfläche danach als PNG schreiben
  --csv DATEI           die Zellen danach als CSV schreiben
  --save-setup DATEI    das Setup danach speichern
  --worksheet DATEI     ein Arbeitsblatt danach als PDF schreiben (Feld, Legende, Kennzahlen, Aufgabe,
                        Feld für die Vermutung, Graphen, Messreihe mit Diagramm und allen Zeilen)
  --worksheet-text DATEI
                        die Aufgabe auf dem Arbeitsblatt (Text in UTF-8; sonst die des Setups); auch
                        --save-setup behält sie
  --worksheet-black     das Feld auf dem Arbeitsblatt schwarz wie entworfen (sonst „Tinte sparen“:
                        schwarze Zellen weiß)
  --table DATEI         die Kennzahlen danach als Tabelle (CSV) schreiben: eine Kopfzeile, eine Spalte je
                        Bildlaufleiste mit ihrer Position, dann die Kennzahlen

Parameterstudien (ohne Fenster, nur mit --table):
  --sweep NAME=VON:BIS:SCHRITT
                        die Positionen VON, VON+SCHRITT, … bis BIS einer Bildlaufleiste; mehrfach
                        angegeben alle Kombinationen (die erste --sweep ändert sich am langsamsten).
                        Jeder Lauf beginnt mit --setup und den Aktionen, stellt dann seine Positionen
                        ein, rechnet --frames Bilder und gibt eine Zeile der Tabelle; höchstens %3 Läufe
  --jobs N              N Läufe zugleich, auf N Kernen (sonst einer je Kern); die Zeilen stehen in
                        derselben Reihenfolge
  --slice K/N           nur den K-ten von N gleich großen, zusammenhängenden Teilen der Läufe, etwa für
                        GNU parallel auf mehreren Rechnern; jede Tabelle hat ihre Kopfzeile
  Fortschritt geht auf die Standardfehlerausgabe. Strg+C (SIGINT) oder SIGTERM beendet die Studie:
  Die Tabelle erhält die fertigen Läufe in ihrer Reihenfolge, ganz. Zum Beispiel:
    flaechennutzung --headless --market 400,300 --sweep SB_TransKostAbh=10:100:10 --table ring.csv

Ausgabedateien: „-“ ist die Standardausgabe (eine Datei dieses Namens: ./-). Eine vorhandene Datei
wird erst ersetzt, wenn die neue vollständig geschrieben ist, und behält Besitzer und Rechte; eine
Datei mit weiteren Namen (harten Links) wird an Ort und Stelle überschrieben, sodass alle Namen den
neuen Inhalt zeigen. In ein Gerät oder eine benannte Pipe (FIFO) wird hineingeschrieben wie mit cp;
eine Pipe ohne Leser und ein Socket werden gemeldet.

Bildlaufleisten: %1
Kontrollkästchen: %2
</source>
        <translation>Usage:
  flaechennutzung [--frame-rate N] [--lang de|en] [--zoom FACTOR] [--setup FILE|LINK|-] [--page-url ADDRESS]
  flaechennutzung --headless [--setup FILE|LINK|- | --example NAME] [--market X,Y]... [--set NAME=POSITION]...
                  [--check NAME=0|1]... [--show DISPLAY] [--site-colour COLOUR] [--calm-motion] [--frames N]
                  [--png FILE] [--csv FILE] [--save-setup FILE] [--worksheet FILE.pdf]
                  [--worksheet-text FILE] [--worksheet-black]
                  [--table FILE] [--sweep NAME=FROM:TO:STEP]... [--jobs N] [--slice K/N]

Urban land use model: place markets in a city field and watch revenue, cost, bid price
and land price fall with distance. The program reads the graphs&apos; pictures (Graph.bmp,
Graph2.bmp, Graph3.bmp) from its working directory; where those are its own German ones,
the English window shows its own English ones in their place.

In the window:
  --frame-rate N        at most N frames per second, 1 to 60; 0: as fast as possible (else 60)
  --lang de|en          language of the window (else English when the system speaks English,
                        and German in every other case)
  --zoom FACTOR         show the whole window enlarged, for a projector: 1, 1.25, 1.5, 2 or
                        fit (as large as the screen allows); for this start only (else the
                        step last chosen with the keys)
  --setup FILE|LINK|-   start with a saved setup, or with the setup of a link
                        (https://…#s=…, also from a file); - reads a setup or a link from
                        standard input, such as a link too long for an argument
  --page-url ADDRESS    the address of the model&apos;s web page, for which &quot;Copy link&quot; makes links
                        (remembered: giving it once is enough)
  --help                this help

Keys in the window, besides those of the buttons (P, N, M, Delete) and the menus:
  Ctrl+Plus, Ctrl+Minus the window one step larger, smaller: 100, 125, 150, 200 %, then fit;
                        the step also holds at the next start
  Ctrl+0                back to 100 %
  F2                    describe the field in words: the drawing area&apos;s description for
                        screen readers (markets, sites of the use, land price, the pointer&apos;s cell)

Without a window, without a display (--headless), in this order:
  --setup FILE|LINK|-   first open a saved setup or the setup of a link
                        (-: from standard input)
  --example NAME        first open a prepared example (as the menu “Examples” does), with its
                        task for the worksheet: %4
  --market X,Y          move the mouse pointer to the place (X, Y) of the drawing area and click
  --set NAME=POSITION   set a scroll bar to the position
  --check NAME=0|1      tick (1) or untick (0) a check box, as a click on it does
                        (--market, --set and --check act in the order given)
  --show DISPLAY        colour the cells otherwise: designed (as designed, by the check boxes),
                        land-price (land price) or affordable (affordable zone: bid price ≥ land price)
  --site-colour COLOUR  the possible sites yellow (as designed) or contrast (cyan)
  --calm-motion         calm motion: every market walks 2 pixels a frame
  --frames N            then compute N frames (else 1; 0 only without --png, --csv, --table, --worksheet)
  --png FILE            then write the drawing area as PNG
  --csv FILE            then write the cells as CSV
  --save-setup FILE     then save the setup
  --worksheet FILE      then write a worksheet as PDF (field, legend, figures, task, box for the
                        prediction, graphs, Messreihe with its chart and every row)
  --worksheet-text FILE
                        the task on the worksheet (UTF-8 text; else the setup&apos;s); --save-setup
                        keeps it too
  --worksheet-black     the worksheet&apos;s field black as designed (else “save ink”: black cells
                        white)
  --table FILE          then write the figures as a table (CSV): a header row, one column per
                        scroll bar with its position, then the figures

Parameter studies (without a window, only with --table):
  --sweep NAME=FROM:TO:STEP
                        the positions FROM, FROM+STEP, … up to TO of a scroll bar; given several
                        times, every combination (the first --sweep varies slowest). Each run
                        starts from --setup and the actions, then sets its positions, computes
                        --frames frames and gives one row of the table; at most %3 runs
  --jobs N              N runs at once, on N cores (else one per core); the rows stand in the
                        same order
  --slice K/N           only the K-th of N equal, contiguous parts of the runs, e.g. for GNU
                        parallel on several machines; each table has its header row
  Progress goes to standard error. Ctrl+C (SIGINT) or SIGTERM ends the study: the table gets
  the finished runs in their order, whole. For example:
    flaechennutzung --headless --market 400,300 --sweep SB_TransKostAbh=10:100:10 --table ring.csv

Output files: &quot;-&quot; is standard output (a file of that name: ./-). An existing file is
replaced only once the new one is completely written, and keeps its owner and permissions; a
file with further names (hard links) is overwritten in place, so that all its names show the
new content. A device or a named pipe (FIFO) is written into as cp does it; a pipe without a
reader and a socket are reported.

Scroll bars: %1
Check boxes: %2
</translation>
    </message>
</context>
<context>
    <name>TPictureLoader</name>
    <message>
        <source>Die Datei ist unvollständig: Für alle Pixel braucht sie %1 Bytes, sie enthält nur %2.</source>
        <translation>The file is incomplete: all its pixels need %1 bytes, it holds only %2.</translation>
    </message>
    <message>
        <source>Die Datei ist unvollständig: Ihre lauflängenkodierten Pixel brechen in Zeile %1 (von oben) ab.</source>
        <translation>The file is incomplete: its run-length coded pixels break off in row %1 (from the top).</translation>
    </message>
    <message>
        <source>Das Bild „%1“ kann nicht geladen werden: %2</source>
        <translation>The picture “%1” cannot be loaded: %2</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht gefunden.</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>Zugriff verweigert.</source>
        <translation>Access denied.</translation>
    </message>
    <message>
        <source>Unter diesem Namen steht ein Verzeichnis, keine Datei.</source>
        <translation>This name is a directory, not a file.</translation>
    </message>
    <message>
        <source>Unter diesem Namen steht keine gewöhnliche Datei.</source>
        <translation>This name is not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei ist mit %1 Bytes zu groß für ein Bild.</source>
        <translation>At %1 bytes the file is too large for a picture.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine gültige Bitmap.</source>
        <translation>The file holds no valid bitmap.</translation>
    </message>
    <message>
        <source>Das Bild ist mit %1 × %2 Pixeln zu groß.</source>
        <translation>At %1 × %2 pixels the picture is too large.</translation>
    </message>
    <message>
        <source>Der lauflängenkodierten Bitmap fehlen Pixel: Zeile %1 (von oben) endet vor ihrem letzten Pixel.</source>
        <translation>The run-length coded bitmap lacks pixels: row %1 (from the top) ends before its last pixel.</translation>
    </message>
    <message>
        <source>Der lauflängenkodierten Bitmap fehlen Pixel: Sie endet in Zeile %1 (von oben), vor ihrem letzten Pixel.</source>
        <translation>The run-length coded bitmap lacks pixels: it ends in row %1 (from the top), before its last pixel.</translation>
    </message>
    <message>
        <source>Der lauflängenkodierten Bitmap fehlen Pixel: Ein Sprung in Zeile %1 (von oben) überspringt Pixel.</source>
        <translation>The run-length coded bitmap lacks pixels: a jump in row %1 (from the top) skips pixels.</translation>
    </message>
    <message>
        <source>Die lauflängenkodierte Bitmap ist fehlerhaft: Ein Lauf in Zeile %1 (von oben) reicht über das Zeilenende hinaus.</source>
        <translation>The run-length coded bitmap is faulty: a run in row %1 (from the top) reaches beyond the end of the row.</translation>
    </message>
</context>
<context>
    <name>TReadout</name>
    <message>
        <source>Zelle %1, %2: t = %3, kein Markt; V = %4, C = %5, Bid-Preis %6, Bodenpreis %7</source>
        <translation>Cell %1, %2: t = %3, no market; V = %4, C = %5, bid price %6, land price %7</translation>
    </message>
    <message>
        <source>Zelle %1, %2: t = %3, Markt %4; V = %5, C = %6, Bid-Preis %7, Bodenpreis %8: möglicher Nutzungsstandort</source>
        <translation>Cell %1, %2: t = %3, market %4; V = %5, C = %6, bid price %7, land price %8: possible site of the use</translation>
    </message>
    <message>
        <source>Zelle %1, %2: t = %3, Markt %4; V = %5, C = %6, Bid-Preis %7, Bodenpreis %8</source>
        <translation>Cell %1, %2: t = %3, market %4; V = %5, C = %6, bid price %7, land price %8</translation>
    </message>
</context>
<context>
    <name>TSafeFile</name>
    <message>
        <source>Das ist ein Socket; in einen Socket schreibt das Programm nicht.</source>
        <translation>It is a socket; the program does not write into a socket.</translation>
    </message>
    <message>
        <source>Niemand liest aus dieser benannten Pipe (FIFO).</source>
        <translation>Nobody reads from this named pipe (FIFO).</translation>
    </message>
    <message>
        <source>Die Daten dafür ließen sich nicht erzeugen.</source>
        <translation>The data for it could not be made.</translation>
    </message>
    <message>
        <source>Die Standardausgabe kann nicht beschrieben werden: %1</source>
        <translation>Cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist nur zum Teil geschrieben: %2 Der neue Inhalt liegt vollständig in „%3“.</source>
        <translation>The file “%1” is written only in part: %2 The complete new content is in “%3”.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geschrieben werden: %2</source>
        <translation>The file “%1” cannot be written: %2</translation>
    </message>
    <message>
        <source>Eine Datei ohne Namen kann nicht geschrieben werden.</source>
        <translation>A file without a name cannot be written.</translation>
    </message>
</context>
<context>
    <name>TSession</name>
    <message>
        <source>Es gibt schon %1 Märkte; mehr kann ein Setup nicht aufnehmen.</source>
        <translation>There are already %1 markets; a setup cannot hold more.</translation>
    </message>
    <message>
        <source>Die Messreihe hat schon %1 Zeilen; mehr kann ein Setup nicht aufnehmen.</source>
        <translation>The measurement series already has %1 rows; a setup cannot hold more.</translation>
    </message>
</context>
<context>
    <name>TSetupFile</name>
    <message>
        <source>%1 fehlt.</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>%1 ist kein Objekt.</source>
        <translation>%1 is not an object.</translation>
    </message>
    <message>
        <source>%1 ist keine Zahl.</source>
        <translation>%1 is not a number.</translation>
    </message>
    <message>
        <source>%1 ist keine ganze Zahl.</source>
        <translation>%1 is not a whole number.</translation>
    </message>
    <message>
        <source>%1 ist %2, erlaubt sind %3 bis %4.</source>
        <translation>%1 is %2; %3 to %4 are allowed.</translation>
    </message>
    <message>
        <source>%1 ist weder true noch false.</source>
        <translation>%1 is neither true nor false.</translation>
    </message>
    <message>
        <source>%1 ist keine Farbe der Form #RRGGBB.</source>
        <translation>%1 is not a colour of the form #RRGGBB.</translation>
    </message>
    <message>
        <source>Die Datei enthält %1 Märkte, höchstens %2 sind erlaubt.</source>
        <translation>The file holds %1 markets; at most %2 are allowed.</translation>
    </message>
    <message>
        <source>Von cb_bidPrice, CB_ProdKost und cb_Umsatz darf höchstens eines angekreuzt sein.</source>
        <translation>At most one of cb_bidPrice, CB_ProdKost and cb_Umsatz may be ticked.</translation>
    </message>
    <message>
        <source>%1 ist %2, erlaubt sind 0, 1 und 2.</source>
        <translation>%1 is %2; 0, 1 and 2 are allowed.</translation>
    </message>
    <message>
        <source>attract_sign ist %1, erlaubt sind 1 und -1.</source>
        <translation>attract_sign is %1; 1 and -1 are allowed.</translation>
    </message>
    <message>
        <source>Das ist keine Setup-Datei dieses Programms.</source>
        <translation>This is not one of this program&apos;s setup files.</translation>
    </message>
    <message>
        <source>Die Datei hat das Format der Version %1; dieses Programm liest nur Version %2.</source>
        <translation>The file has the format of version %1; this program reads only version %2.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht.</source>
        <translation>The file “%1” does not exist.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei.</source>
        <translation>“%1” is not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist mit %2 Bytes zu groß für ein Setup (höchstens %3).</source>
        <translation>At %2 bytes the file “%1” is too large for a setup (at most %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>The file “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist zu groß für ein Setup (höchstens %2 Bytes).</source>
        <translation>The file “%1” is too large for a setup (at most %2 bytes).</translation>
    </message>
    <message>
        <source>Die Datei ist in UTF-16 kodiert; Setups liest das Programm nur in UTF-8.</source>
        <translation>The file is encoded in UTF-16; the program reads setups only in UTF-8.</translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiger UTF-8-Text (Zeile %1, Spalte %2).</source>
        <translation>The file is not valid UTF-8 text (line %1, column %2).</translation>
    </message>
    <message>
        <source>Das ist keine JSON-Datei (Fehler in Zeile %1, Spalte %2).</source>
        <translation>This is not a JSON file (error at line %1, column %2).</translation>
    </message>
    <message>
        <source>Die Datei ist bei %1 tiefer als %2 Ebenen verschachtelt.</source>
        <translation>At %1 the file is nested deeper than %2 levels.</translation>
    </message>
    <message>
        <source>%1 ist %2, eine Zahl außerhalb des Bereichs, den das Programm lesen kann.</source>
        <translation>%1 is %2, a number beyond the range the program can read.</translation>
    </message>
    <message>
        <source>%1 ist %2, eine Zahl so nahe an null, dass das Programm sie nicht lesen kann.</source>
        <translation>%1 is %2, a number so close to zero that the program cannot read it.</translation>
    </message>
    <message>
        <source>%1 ist keine gültige Versionsnummer.</source>
        <translation>%1 is not a valid version number.</translation>
    </message>
    <message>
        <source>Die Datei hat das Format der Version %1; dieses Programm liest die Versionen %2 bis %3.</source>
        <translation>The file has the format of version %1; this program reads versions %2 to %3.</translation>
    </message>
    <message>
        <source>%1 ist keine Liste.</source>
        <translation>%1 is not a list.</translation>
    </message>
    <message>
        <source>%1 ist %2, erlaubt ist nur %3.</source>
        <translation>%1 is %2; only %3 is allowed.</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>Die Datei enthält %1 Messwerte, höchstens %2 sind erlaubt.</source>
        <translation>The file holds %1 measurements, at most %2 are allowed.</translation>
    </message>
    <message>
        <source>%1 ist keiner der Werte %2.</source>
        <translation>%1 is none of the values %2.</translation>
    </message>
    <message>
        <source>%1 hat %2 Einträge; es müssen genau %3 sein.</source>
        <translation>%1 has %2 entries; it must have exactly %3.</translation>
    </message>
    <message>
        <source>Die Standardeingabe kann nicht gelesen werden: %1</source>
        <translation>Cannot read standard input: %1</translation>
    </message>
    <message>
        <source>Die Standardeingabe ist zu groß für ein Setup (höchstens %1 Bytes).</source>
        <translation>Standard input is too large for a setup (at most %1 bytes).</translation>
    </message>
    <message>
        <source>Standardeingabe</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>%1 ist kein Text in Anführungszeichen.</source>
        <translation>%1 is no text in quotation marks.</translation>
    </message>
</context>
<context>
    <name>TValueEditors</name>
    <message>
        <source>Wert eingeben, Eingabetaste übernimmt, Escape bricht ab.</source>
        <translation>Type a value; Enter takes it, Escape cancels.</translation>
    </message>
</context>
<context>
    <name>TValueEntry</name>
    <message>
        <source>„%1“ ist keine Zahl. Erlaubt sind Zahlen von %2 bis %3.</source>
        <translation>“%1” is not a number. Numbers from %2 to %3 are allowed.</translation>
    </message>
    <message>
        <source>%1 liegt nicht zwischen %2 und %3.</source>
        <translation>%1 does not lie between %2 and %3.</translation>
    </message>
</context>
<context>
    <name>TViewActions</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Anzeigen wie entworfen</source>
        <translation>Displays as designed</translation>
    </message>
    <message>
        <source>Bodenpreis anzeigen</source>
        <translation>Show land price</translation>
    </message>
    <message>
        <source>Bezahlbare Zone anzeigen (Bid-Preis ≥ Bodenpreis)</source>
        <translation>Show affordable zone (bid price ≥ land price)</translation>
    </message>
    <message>
        <source>Nutzungsstandorte in Kontrastfarbe (Cyan)</source>
        <translation>Possible sites in a contrasting colour (cyan)</translation>
    </message>
    <message>
        <source>Ruhige Bewegung</source>
        <translation>Calm motion</translation>
    </message>
    <message>
        <source>Startwerte der Schieberegler</source>
        <translation>Start values of the scroll bars</translation>
    </message>
    <message>
        <source>Ruhige Bewegung (%1 Pixel pro Bild)</source>
        <translation>Calm motion (%1 pixels a frame)</translation>
    </message>
    <message>
        <source>Ruhige Bewegung (%1 Pixel pro Bild, bei Tempo %2: %3 Pixel pro s)</source>
        <translation>Calm motion (%1 pixels a frame, at speed %2: %3 pixels a second)</translation>
    </message>
</context>
<context>
    <name>TWeb</name>
    <message>
        <source>Das Programm „%1“ kann nicht geladen werden. Laden Sie die Seite neu; hilft das nicht, fehlt die Datei auf dem Webserver oder ist beschädigt.</source>
        <translation>The program “%1” cannot be loaded. Reload the page; if that does not help, the file is missing on the web server or damaged.</translation>
    </message>
    <message>
        <source>Setup speichern</source>
        <translation>Save setup</translation>
    </message>
    <message>
        <source>Setup öffnen …</source>
        <translation>Open setup …</translation>
    </message>
    <message>
        <source>Zeichenfläche als PNG</source>
        <translation>Drawing area as PNG</translation>
    </message>
    <message>
        <source>Ganzes Fenster als PNG</source>
        <translation>Whole window as PNG</translation>
    </message>
    <message>
        <source>Zellen als CSV</source>
        <translation>Cells as CSV</translation>
    </message>
    <message>
        <source>Graphenkurven als CSV</source>
        <translation>Graph curves as CSV</translation>
    </message>
    <message>
        <source>Setups und Exporte</source>
        <translation>Setups and exports</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht gefunden (%1).</source>
        <translation>The file was not found (%1).</translation>
    </message>
    <message>
        <source>Diese Seite läuft nur über einen Webserver (eine Adresse mit http:// oder https://), nicht als Datei geöffnet. Starten Sie zum Beispiel „bash tools/web.sh“ und öffnen Sie http://localhost:8080/.</source>
        <translation>This page runs only from a web server (an address with http:// or https://), not opened as a file. Start for example “bash tools/web.sh” and open http://localhost:8080/.</translation>
    </message>
    <message>
        <source>Dieser Browser kann das Modell nicht ausführen: Er kennt kein WebAssembly. Bitte öffnen Sie die Seite in einem aktuellen Browser (Chrome, Edge, Firefox oder Safari).</source>
        <translation>This browser cannot run the model: it has no WebAssembly. Please open the page in a current browser (Chrome, Edge, Firefox or Safari).</translation>
    </message>
    <message>
        <source>Dieser Browser kann das Modell nicht ausführen: Er ist zu alt. Bitte öffnen Sie die Seite in einem aktuellen Browser (Chrome, Edge, Firefox oder Safari).</source>
        <translation>This browser cannot run the model: it is too old. Please open the page in a current browser (Chrome, Edge, Firefox or Safari).</translation>
    </message>
    <message>
        <source>„%1“ geöffnet.</source>
        <translation>“%1” opened.</translation>
    </message>
    <message>
        <source>Das Bild des Fensters kann nicht erstellt werden.</source>
        <translation>The picture of the window cannot be made.</translation>
    </message>
    <message>
        <source>Anpassen</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Messreihe als CSV</source>
        <translation>Measurement series as CSV</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Messwert %1 aufgenommen.</source>
        <translation>Measurement %1 recorded.</translation>
    </message>
    <message>
        <source>Der Browser lässt die Seite nicht in die Zwischenablage schreiben: Der Link steht markiert im Feld unten; kopieren Sie ihn von dort (Strg+C).</source>
        <translation>The browser does not let the page write to the clipboard: the link stands selected in the field below; copy it from there (Ctrl+C).</translation>
    </message>
    <message>
        <source>Die Situation des Links ist geöffnet.</source>
        <translation>The link’s situation is open.</translation>
    </message>
    <message>
        <source>Strg+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>Entf</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Eingabetaste</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken …</source>
        <translation>Print worksheet …</translation>
    </message>
    <message>
        <source>Das Modell wird geladen: ein Feld aus Zellen, in dem Märkte die Bodenpreise bestimmen.</source>
        <translation>The model is loading: a field of cells in which markets set the land prices.</translation>
    </message>
    <message>
        <source>%1: einen Schritt kleiner</source>
        <translation>%1: one step smaller</translation>
    </message>
    <message>
        <source>%1: einen Schritt größer</source>
        <translation>%1: one step larger</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Wie entworfen</source>
        <translation>As designed</translation>
    </message>
    <message>
        <source>Für Finger</source>
        <translation>For fingers</translation>
    </message>
    <message>
        <source>Der Browser lässt die Seite nicht in die Zwischenablage schreiben: Tippen Sie auf „Kopieren“, oder teilen Sie den Link.</source>
        <translation>The browser does not let the page write to the clipboard: tap “Copy”, or share the link.</translation>
    </message>
    <message>
        <source>Der Link ist in der Zwischenablage.</source>
        <translation>The link is on the clipboard.</translation>
    </message>
    <message>
        <source>Der Browser lässt nicht kopieren: Der Link ist im Feld markiert; kopieren Sie ihn von dort.</source>
        <translation>The browser does not allow copying: the link is selected in the field; copy it from there.</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Wie entworfen: das Fenster des Programms, als Ganzes skaliert. Für Finger: große Bedienelemente und Schrift, für Tablets.</source>
        <translation>As designed: the program&apos;s window, scaled as a whole. For fingers: large controls and text, for tablets.</translation>
    </message>
    <message>
        <source>Link zu dieser Situation</source>
        <translation>Link to this situation</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Teilen …</source>
        <translation>Share …</translation>
    </message>
    <message>
        <source>In die Zeichenfläche tippen, um einen zentralen Bereich zu erstellen; zweimal auf eine Zahl tippen, um einen Wert einzugeben.</source>
        <translation>Tap into the drawing area to create a central place; double-tap a number to type a value.</translation>
    </message>
    <message>
        <source>Ein Tippen setzt einen Markt, ein Finger, der über die Fläche streicht, schiebt die Märkte; lange drücken öffnet ein Menü mit Setups und Exporten.</source>
        <translation>A tap places a market, a finger swiping over the area pushes the markets; a long press opens a menu with setups and exports.</translation>
    </message>
    <message>
        <source>Beim Loslassen des Fingers: Die Märkte werden angezogen statt weggeschoben, und zurück.</source>
        <translation>When the finger lifts: the markets are pulled instead of pushed, and back.</translation>
    </message>
</context>
<context>
    <name>TWorksheet</name>
    <message>
        <source>Entfernung t zum Markt (Pixel)</source>
        <translation>Distance t to the market (pixels)</translation>
    </message>
    <message>
        <source>Umsatz V</source>
        <translation>Revenue V</translation>
    </message>
    <message>
        <source>Produktionskosten C</source>
        <translation>Production cost C</translation>
    </message>
    <message>
        <source>Bid-Preis (grün), Bodenpreis (oliv)</source>
        <translation>Bid price (green), land price (olive)</translation>
    </message>
    <message>
        <source>Im dritten Graphen ist der Bodenpreis oben abgeschnitten; am Markt beträgt er %1.</source>
        <translation>In the third graph the land price is cut off at the top; at the market it is %1.</translation>
    </message>
    <message>
        <source>Ohne Markt zeigen die Graphen keine Kurven.</source>
        <translation>Without a market the graphs show no curves.</translation>
    </message>
    <message>
        <source>Märkte</source>
        <translation>Markets</translation>
    </message>
    <message>
        <source>Mögliche Nutzungsstandorte (Zellen)</source>
        <translation>Possible sites (cells)</translation>
    </message>
    <message>
        <source>Bezahlbare Zellen (Bid-Preis ≥ Bodenpreis)</source>
        <translation>Affordable cells (bid price ≥ land price)</translation>
    </message>
    <message>
        <source>Anteil bezahlbarer Zellen</source>
        <translation>Share of affordable cells</translation>
    </message>
    <message>
        <source>Höchster Bodenpreis</source>
        <translation>Highest land price</translation>
    </message>
    <message>
        <source>Mittlerer Bid-Preis</source>
        <translation>Mean bid price</translation>
    </message>
    <message>
        <source>Arbeitsblatt: Städtisches Flächennutzungsmodell</source>
        <translation>Worksheet: Urban land use model</translation>
    </message>
    <message>
        <source>Datum: %1      Setup: %2</source>
        <translation>Date: %1      Setup: %2</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Schieberegler</source>
        <translation>Scroll bar</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Kennzahl</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Nächster Standort zum Markt (Pixel)</source>
        <translation>Nearest site to the market (pixels)</translation>
    </message>
    <message>
        <source>Fernster Standort vom Markt (Pixel)</source>
        <translation>Farthest site from the market (pixels)</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Meine Vermutung</source>
        <translation>My prediction</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Series of measurements</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>&amp;Aufgabe für die Klasse (steht auf dem Blatt und im Setup):</source>
        <translation>&amp;Task for the class (printed on the sheet and kept in the setup):</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>&amp;Tinte sparen: schwarze Zellen weiß drucken</source>
        <translation>&amp;Save ink: print black cells white</translation>
    </message>
    <message>
        <source>Weiter …</source>
        <translation>Continue …</translation>
    </message>
</context>
</TS>
