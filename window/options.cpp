/*
 * Turns the program's command-line arguments into a TOptions or throws TOptionsError at the first
 * argument it cannot take. ScanEarlyOptions only looks for --help, --headless and --lang, and
 * never fails. ParseOptions walks every argument through TParser, which keeps a cursor into the
 * list: Next reads an option name, and the option's value comes either after '=' in a --name=value
 * argument or from the following argument. Market, Set and Check build the headless actions in the
 * order given. Checks after the loop refuse window options mixed with headless ones and clashing
 * outputs.
 */
#include "options.h"

#include "controlname.h"
#include "moveplate.h"

#include <QCoreApplication>

#include <utility>

namespace {

// Every parse error goes through here, so ParseOptions either returns complete options or throws.
[[noreturn]] void Fail(const QString& text) { throw TOptionsError(text.toStdString()); }

// Reads the options one by one; a value comes as the next argument or after "=".
// Arguments are read as text, file names as the bytes they are.
class TParser {
public:
    explicit TParser(const QList<QByteArray>& arguments) : arguments_(arguments) {}

    // Returns false once the list is used up. An inline value is split off only from arguments
    // that start with "--", and only at the first '=': "--frames=5" gives option "--frames" and
    // value "5", "--set=A=3" gives value "A=3", and "-h=1" stays one name and fails as unknown.
    bool Next()
    {
        if (at_ >= arguments_.size()) return false;
        const QByteArray& argument = arguments_[at_++];
        const qsizetype equals = argument.indexOf('=');
        hasInline_ = argument.startsWith("--") && equals > 0;
        option_ = QString::fromLocal8Bit(hasInline_ ? argument.left(equals) : argument);
        inlineValue_ = hasInline_ ? argument.mid(equals + 1) : QByteArray();
        return true;
    }
    const QString& Option() const { return option_; }
    // Consumes a value, either inline or the next argument, so it may be called only once per
    // option.
    QString Value() { return QString::fromLocal8Bit(RawValue()); }
    // Keeps the value's raw bytes as the name, so names in any encoding survive. An empty name
    // fails, which lets an empty TFileName mean "none" in TOptions.
    TFileName FileValue()
    {
        TFileName name(RawValue());
        if (name.IsEmpty()) Fail(QCoreApplication::translate("TOptions", "%1: Der Dateiname ist leer.").arg(option_));
        return name;
    }
    // Refuses an inline value such as "--headless=1". A following separate argument is not
    // consumed; it is read as the next option.
    void NoValue() const
    {
        if (hasInline_) Fail(QCoreApplication::translate("TOptions", "%1 nimmt keinen Wert.").arg(option_));
    }

private:
    // Takes the next argument whatever it looks like, so "--lang --headless" reads "--headless" as
    // the language. It fails only when the option is the last argument.
    QByteArray RawValue()
    {
        if (hasInline_) return inlineValue_;
        if (at_ >= arguments_.size()) Fail(QCoreApplication::translate("TOptions", "%1 braucht einen Wert.").arg(option_));
        return arguments_[at_++];
    }

    QList<QByteArray> arguments_;
    qsizetype at_ = 0;
    QString option_;
    QByteArray inlineValue_;
    // Set by each Next for the current argument only.
    bool hasInline_ = false;
};

// Both bounds are inclusive. For example, Whole("2", what, 0, 1) fails as out of range, and "1.5"
// fails as not a whole number.
long long Whole(const QString& text, const QString& what, long long low, long long high)
{
    bool ok = false;
    const long long v = text.toLongLong(&ok);
    if (!ok) Fail(QCoreApplication::translate("TOptions", "%1: „%2“ ist keine ganze Zahl.").arg(what, text));
    if (v < low || v > high) Fail(QCoreApplication::translate("TOptions", "%1: %2 liegt nicht zwischen %3 und %4.").arg(what).arg(v).arg(low).arg(high));
    return v;
}

// Exactly one comma is allowed, and each part is trimmed: "10, 20" works, but "1,2,3" fails. X
// must lie in 0..824 and Y in 0..529.
THeadlessAction Market(const QString& value)
{
    const QStringList xy = value.split(QLatin1Char(','));
    if (xy.size() != 2) Fail(QCoreApplication::translate("TOptions", "--market: „%1“ ist keine Stelle der Form X,Y.").arg(value));
    THeadlessAction a{THeadlessAction::TKind::Market};
    a.X = static_cast<int32_t>(Whole(xy[0].trimmed(), QStringLiteral("--market X"), 0, 824));
    a.Y = static_cast<int32_t>(Whole(xy[1].trimmed(), QStringLiteral("--market Y"), 0, 529));
    return a;
}

// Splits at the first '=', so "A=5" gives ("A", "5"). A missing '=', or '=' as the first
// character, fails.
std::pair<QString, QString> NameAndValue(const QString& option, const QString& value)
{
    const qsizetype equals = value.indexOf(QLatin1Char('='));
    if (equals <= 0) Fail(QCoreApplication::translate("TOptions", "%1: „%2“ hat nicht die Form NAME=WERT.").arg(option, value));
    return {value.left(equals), value.mid(equals + 1)};
}

// The position is checked against the named bar's own designed Min and Max, so the allowed range
// differs from bar to bar.
THeadlessAction Set(const QString& value)
{
    const auto [name, position] = NameAndValue(QStringLiteral("--set"), value);
    const auto bar = model::ScrollBarNamed(name.toStdString());
    if (!bar) Fail(QCoreApplication::translate("TOptions", "--set: Eine Bildlaufleiste „%1“ gibt es nicht (siehe --help).").arg(name));
    THeadlessAction a{THeadlessAction::TKind::Set};
    a.Bar = *bar;
    const model::TScrollBarDesign& design = model::Design(*bar);
    a.Value = static_cast<int32_t>(Whole(position, QStringLiteral("--set ") + name, design.Min, design.Max));
    return a;
}

THeadlessAction Check(const QString& value)
{
    const auto [name, ticked] = NameAndValue(QStringLiteral("--check"), value);
    const auto box = model::CheckBoxNamed(name.toStdString());
    if (!box) Fail(QCoreApplication::translate("TOptions", "--check: Ein Kontrollkästchen „%1“ gibt es nicht (siehe --help).").arg(name));
    THeadlessAction a{THeadlessAction::TKind::Check};
    a.Box = *box;
    a.Value = static_cast<int32_t>(Whole(ticked, QStringLiteral("--check ") + name, 0, 1));
    return a;
}

} // namespace

// Matches exact arguments only and never fails. The last --lang wins, and its text is not checked
// here. Because every argument is looked at, "--lang --help" sets both Language and Help.
TEarlyOptions ScanEarlyOptions(const QList<QByteArray>& arguments)
{
    TEarlyOptions early;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray& a = arguments[i];
        if (a == "--help" || a == "-h") early.Help = true;
        else if (a == "--headless") early.Headless = true;
        else if (a == "--lang" && i + 1 < arguments.size()) early.Language = QString::fromLocal8Bit(arguments[i + 1]);
        else if (a.startsWith("--lang=")) early.Language = QString::fromLocal8Bit(a.mid(7));
    }
    return early;
}

// Window options may repeat, and the last one wins; headless actions accumulate in order.
// Headless-only options are collected and judged after the loop, because --headless may come after
// them.
TOptions ParseOptions(const QList<QByteArray>& arguments)
{
    TOptions o;
    TParser p(arguments);
    QStringList headlessOnly;
    while (p.Next()) {
        const QString& option = p.Option();
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            p.NoValue();
            o.Help = true;
        } else if (option == QLatin1String("--frame-rate")) {
            o.FrameRate = static_cast<int>(Whole(p.Value(), option, 0, TMovePlate::MaxFrameRate));
        } else if (option == QLatin1String("--lang")) {
            // ScanEarlyOptions accepts any language text, so a bad one is reported only here.
            o.Language = p.Value();
            if (o.Language != QLatin1String("de") && o.Language != QLatin1String("en"))
                Fail(QCoreApplication::translate("TOptions", "--lang: „%1“ ist keine der Sprachen de, en.").arg(o.Language));
        } else if (option == QLatin1String("--zoom")) {
            const QString name = p.Value();
            o.Zoom = model::ZoomNamed(name.toStdString());
            if (!o.Zoom)
                Fail(QCoreApplication::translate("TOptions", "--zoom: „%1“ ist keine der Stufen %2.")
                         .arg(name, QString::fromStdString(model::ZoomNames())));
        } else if (option == QLatin1String("--headless")) {
            p.NoValue();
            o.Headless = true;
        } else if (option == QLatin1String("--setup")) {
            o.Setup = p.FileValue();
        } else {
            // Every option reaching this branch is recorded before it is handled. An unknown
            // option fails right away anyway.
            headlessOnly << option;
            if (option == QLatin1String("--market")) o.Actions.push_back(Market(p.Value()));
            else if (option == QLatin1String("--set")) o.Actions.push_back(Set(p.Value()));
            else if (option == QLatin1String("--check")) o.Actions.push_back(Check(p.Value()));
            else if (option == QLatin1String("--frames")) o.Frames = Whole(p.Value(), option, 0, 1'000'000'000);
            else if (option == QLatin1String("--png")) o.Png = p.FileValue();
            else if (option == QLatin1String("--csv")) o.Csv = p.FileValue();
            else if (option == QLatin1String("--save-setup")) o.SaveSetup = p.FileValue();
            else Fail(QCoreApplication::translate("TOptions", "Unbekannte Option „%1“ (siehe --help).").arg(option));
        }
    }
    // The error names the first headless-only option that was given.
    if (!o.Headless && !headlessOnly.isEmpty())
        Fail(QCoreApplication::translate("TOptions", "%1 gilt nur ohne Fenster, mit --headless.").arg(headlessOnly.first()));
    // FrameRate is an optional, so even "--frame-rate 0" is refused with --headless.
    if (o.Headless && o.FrameRate) Fail(QCoreApplication::translate("TOptions", "--frame-rate gilt nur im Fenster, nicht mit --headless."));
    if (o.Headless && o.Zoom) Fail(QCoreApplication::translate("TOptions", "--zoom gilt nur im Fenster, nicht mit --headless."));
    // Pointers into o let one loop check all three outputs. The pointer comparison exempts
    // SaveSetup from the frame rule.
    const std::pair<QString, const TFileName*> outputs[] = {
        {QStringLiteral("--png"), &o.Png}, {QStringLiteral("--csv"), &o.Csv}, {QStringLiteral("--save-setup"), &o.SaveSetup}};
    QStringList toStandardOutput;
    for (const auto& [output, name] : outputs) {
        // The window runs a frame before anything can be seen or exported; without
        // one the drawing area and the cells hold nothing the window ever shows.
        if (o.Frames == 0 && !name->IsEmpty() && name != &o.SaveSetup)
            Fail(QCoreApplication::translate("TOptions", "%1 braucht mindestens ein gerechnetes Bild (--frames 1 oder mehr): das Fenster rechnet eines, bevor es etwas zeigt.").arg(output));
        // Only one output may go to standard output. The error names the first two, in the order
        // png, csv, save-setup.
        if (name->IsStandardStream()) toStandardOutput << output;
    }
    if (toStandardOutput.size() > 1)
        Fail(QCoreApplication::translate("TOptions", "Nur eine Ausgabe kann auf die Standardausgabe (-) gehen, nicht %1 und %2.").arg(toStandardOutput[0], toStandardOutput[1]));
    return o;
}

// The control lists come from model::ScrollBarDesigns, with each bar's Min and Max, and from
// model::CheckBoxDesigns. They are inserted as %1 and %2 after the whole text is translated.
QString HelpText()
{
    QStringList bars, boxes;
    for (const model::TScrollBarDesign& s : model::ScrollBarDesigns)
        bars << QCoreApplication::translate("TOptions", "%1 (%2 bis %3)").arg(ControlName(s.Name)).arg(s.Min).arg(s.Max);
    for (const model::TCheckBoxDesign& s : model::CheckBoxDesigns) boxes << ControlName(s.Name);
    return QCoreApplication::translate("TOptions", "Aufruf:\n"
              "  flaechennutzung [--frame-rate N] [--lang de|en] [--zoom FAKTOR] [--setup DATEI]\n"
              "  flaechennutzung --headless [--setup DATEI] [--market X,Y]... [--set NAME=POSITION]...\n"
              "                  [--check NAME=0|1]... [--frames N] [--png DATEI] [--csv DATEI] [--save-setup DATEI]\n"
              "\n"
              "Städtisches Flächennutzungsmodell: Märkte in ein Stadtfeld setzen und sehen, wie Umsatz, Kosten,\n"
              "Bid-Preis und Bodenpreis mit der Entfernung fallen. Die Bilder der Graphen (Graph.bmp, Graph2.bmp,\n"
              "Graph3.bmp) liest das Programm aus seinem Arbeitsverzeichnis; liegen dort seine eigenen deutschen,\n"
              "zeigt das englische Fenster an ihrer Stelle seine englischen.\n"
              "\n"
              "Im Fenster:\n"
              "  --frame-rate N        höchstens N Bilder pro Sekunde, 1 bis 60; 0: so schnell wie möglich (sonst 60)\n"
              "  --lang de|en          Sprache der Oberfläche (sonst Englisch, wenn das System Englisch spricht,\n"
              "                        und Deutsch in jedem anderen Fall)\n"
              "  --zoom FAKTOR         das ganze Fenster vergrößert zeigen, für einen Beamer: 1, 1.25, 1.5, 2 oder\n"
              "                        fit (so groß, wie der Bildschirm erlaubt); nur für diesen Start (sonst die\n"
              "                        zuletzt mit den Tasten gewählte Stufe)\n"
              "  --setup DATEI         mit einem gespeicherten Setup beginnen\n"
              "  --help                diese Hilfe\n"
              "\n"
              "Tasten im Fenster, neben denen der Knöpfe (P, N, M, Entf) und der Menüs:\n"
              "  Strg+Plus, Strg+Minus das Fenster eine Stufe größer, kleiner: 100, 125, 150, 200 %, danach fit;\n"
              "                        die Stufe gilt auch beim nächsten Start\n"
              "  Strg+0                wieder 100 %\n"
              "  F2                    das Feld in Worten beschreiben: die Beschreibung der Zeichenfläche für\n"
              "                        Bildschirmleser (Märkte, Nutzungsstandorte, Bodenpreis, die Zelle am Zeiger)\n"
              "\n"
              "Ohne Fenster, ohne Anzeige (--headless), in dieser Reihenfolge:\n"
              "  --setup DATEI         zuerst ein gespeichertes Setup öffnen\n"
              "  --market X,Y          den Mauszeiger an die Stelle (X, Y) der Zeichenfläche bewegen und klicken\n"
              "  --set NAME=POSITION   eine Bildlaufleiste auf die Position stellen\n"
              "  --check NAME=0|1      ein Kontrollkästchen setzen (1) oder löschen (0), wie ein Klick darauf\n"
              "                        (--market, --set und --check wirken in der Reihenfolge der Angabe)\n"
              "  --frames N            dann N Bilder rechnen (sonst 1; 0 nur ohne --png und --csv)\n"
              "  --png DATEI           die Zeichenfläche danach als PNG schreiben\n"
              "  --csv DATEI           die Zellen danach als CSV schreiben\n"
              "  --save-setup DATEI    das Setup danach speichern\n"
              "\n"
              "Ausgabedateien: „-“ ist die Standardausgabe (eine Datei dieses Namens: ./-). Eine vorhandene Datei\n"
              "wird erst ersetzt, wenn die neue vollständig geschrieben ist, und behält Besitzer und Rechte; eine\n"
              "Datei mit weiteren Namen (harten Links) wird an Ort und Stelle überschrieben, sodass alle Namen den\n"
              "neuen Inhalt zeigen. In ein Gerät oder eine benannte Pipe (FIFO) wird hineingeschrieben wie mit cp;\n"
              "eine Pipe ohne Leser und ein Socket werden gemeldet.\n"
              "\n"
              "Bildlaufleisten: %1\n"
              "Kontrollkästchen: %2\n")
        .arg(bars.join(QStringLiteral(", ")), boxes.join(QStringLiteral(", ")));
}
