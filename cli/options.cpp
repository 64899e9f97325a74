/*
 * Turns the command-line arguments into TOptions, throwing a TOptionsError with a translated
 * message at the first problem; the user's text is stripped of control characters.
 * ScanEarlyOptions only looks for a few exact flags and never fails. ParseOptions reads each
 * option and its value through TParser and converts values with the small parsers (Whole, Market,
 * Set, Check, Sweep, Slice, Named). It then checks how the options combine: options that need
 * --headless, the rules of a sweep, example versus setup, the worksheet extras, frames needed for
 * outputs, and at most one output on standard output. HelpText assembles the usage text from the
 * tables of bars, check boxes and examples.
 */
#include "options.h"

#include "controlname.h"
#include "controltable.h"
#include "examples.h"
#include "filename.h"
#include "viewoptions.h"

#include <QCoreApplication>
#include <QUrl>

#include <utility>

namespace {

// What the user typed is shown without its control characters.
[[noreturn]] void Fail(const QString& text) { throw TOptionsError(WithoutControls(text).toStdString()); }

// Reads the options one by one; a value comes as the next argument or after "=".
// Arguments are read as text, file names as the bytes they are.
class TParser {
public:
    // Keeps its own list of the arguments; at_ is the index of the next one not yet read.
    explicit TParser(const QList<QByteArray>& arguments) : arguments_(arguments) {}

    // Splits an option from an inline value at the first '=', but only for arguments starting with
    // "--" whose '=' is not the first character. Examples: "--png=a.png" gives option "--png" and
    // value "a.png"; "--set=SB_X=5" gives value "SB_X=5"; "-h=1" stays a whole option name.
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
    // Values are decoded from the local 8-bit encoding, while FileValue keeps the bytes as they
    // are.
    QString Value() { return QString::fromLocal8Bit(RawValue()); }
    TFileName FileValue()
    {
        TFileName name(RawValue());
        // Catches both "--png=" and an empty separate argument.
        if (name.IsEmpty()) Fail(QCoreApplication::translate("TOptions", "%1: Der Dateiname ist leer.").arg(option_));
        return name;
    }
    // Only an inline value can be caught here; a separate following argument is read later as the
    // next option.
    void NoValue() const
    {
        if (hasInline_) Fail(QCoreApplication::translate("TOptions", "%1 nimmt keinen Wert.").arg(option_));
    }

private:
    // Without an inline value the next argument is taken whatever it looks like, so in "--png
    // --csv" the file name is "--csv". When none is left, the option fails for lack of a value.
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
    bool hasInline_ = false;
};

// Parses a decimal whole number and checks it against an inclusive range. For example, "--frames
// 5" passes the range 0 to 1,000,000,000, while "abc" fails as not a number. The `what` text names
// the option in either message.
long long Whole(const QString& text, const QString& what, long long low, long long high)
{
    bool ok = false;
    const long long v = text.toLongLong(&ok);
    if (!ok) Fail(QCoreApplication::translate("TOptions", "%1: „%2“ ist keine ganze Zahl.").arg(what, text));
    if (v < low || v > high) Fail(QCoreApplication::translate("TOptions", "%1: %2 liegt nicht zwischen %3 und %4.").arg(what).arg(v).arg(low).arg(high));
    return v;
}

// Splits "X,Y" at commas, so "1,2,3" and "400" both fail. Each part is trimmed, so "400, 300"
// gives X=400 and Y=300. The ranges 0..824 and 0..529 match the 825 by 530 field that the bench
// files also draw from.
THeadlessAction Market(const QString& value)
{
    const QStringList xy = value.split(QLatin1Char(','));
    if (xy.size() != 2) Fail(QCoreApplication::translate("TOptions", "--market: „%1“ ist keine Stelle der Form X,Y.").arg(value));
    THeadlessAction a{THeadlessAction::TKind::Market};
    a.X = static_cast<int32_t>(Whole(xy[0].trimmed(), QStringLiteral("--market X"), 0, 824));
    a.Y = static_cast<int32_t>(Whole(xy[1].trimmed(), QStringLiteral("--market Y"), 0, 529));
    return a;
}

// Splits at the first '=': "SB_X=10:20:5" gives the name "SB_X" and the value "10:20:5". A missing
// '=' or an empty name such as "=5" fails here. An empty value is passed on and then fails in
// Whole.
std::pair<QString, QString> NameAndValue(const QString& option, const QString& value)
{
    const qsizetype equals = value.indexOf(QLatin1Char('='));
    if (equals <= 0) Fail(QCoreApplication::translate("TOptions", "%1: „%2“ hat nicht die Form NAME=WERT.").arg(option, value));
    return {value.left(equals), value.mid(equals + 1)};
}

// The position must lie within the bar's own Min..Max from its design.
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

// Only 0 and 1 pass, so a box is either ticked or cleared.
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

// NAME=FROM:TO:STEP, within the bar's range, STEP above 0.
model::TSweepAxis Sweep(const QString& value)
{
    // For example, "SB_TransKostAbh=10:100:10" gives From 10, To 100 and Step 10, with From and To
    // checked against the bar's range. From equal to To is allowed; To before From fails.
    const auto [name, range] = NameAndValue(QStringLiteral("--sweep"), value);
    const auto bar = model::ScrollBarNamed(name.toStdString());
    if (!bar) Fail(QCoreApplication::translate("TOptions", "--sweep: Eine Bildlaufleiste „%1“ gibt es nicht (siehe --help).").arg(name));
    const QStringList parts = range.split(QLatin1Char(':'));
    if (parts.size() != 3)
        Fail(QCoreApplication::translate("TOptions", "--sweep: „%1“ hat nicht die Form NAME=VON:BIS:SCHRITT.").arg(value));
    const model::TScrollBarDesign& design = model::Design(*bar);
    const QString what = QStringLiteral("--sweep ") + name;
    model::TSweepAxis axis{*bar};
    axis.From = static_cast<int32_t>(Whole(parts[0].trimmed(), what, design.Min, design.Max));
    axis.To = static_cast<int32_t>(Whole(parts[1].trimmed(), what, design.Min, design.Max));
    // Step runs from 1 up to the number of positions the bar has (Max - Min + 1).
    axis.Step = static_cast<int32_t>(Whole(parts[2].trimmed(), what + QStringLiteral(" SCHRITT"), 1, design.Max - design.Min + 1));
    if (axis.To < axis.From)
        Fail(QCoreApplication::translate("TOptions", "--sweep %1: Das Ende %2 liegt vor dem Anfang %3.").arg(name).arg(axis.To).arg(axis.From));
    return axis;
}

// K/N with 1 <= K <= N.
std::pair<uint64_t, uint64_t> Slice(const QString& value)
{
    // N is read first so that it can bound K. For example, "2/5" gives (2, 5), while "6/5" and
    // "0/5" fail; N is at most MaxSweepRuns.
    const QStringList parts = value.split(QLatin1Char('/'));
    if (parts.size() != 2) Fail(QCoreApplication::translate("TOptions", "--slice: „%1“ hat nicht die Form K/N.").arg(value));
    const long long n = Whole(parts[1].trimmed(), QStringLiteral("--slice N"), 1, static_cast<long long>(model::MaxSweepRuns));
    const long long k = Whole(parts[0].trimmed(), QStringLiteral("--slice K"), 1, n);
    return {static_cast<uint64_t>(k), static_cast<uint64_t>(n)};
}

// The address of the web page that links lead to: http or https, a host, and
// nothing that an address cannot hold as it stands (no blanks or control
// characters). Empty when it is one, else why not.
QString PageAddressProblem(const QString& address)
{
    if (!address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QCoreApplication::translate("TOptions", "--page-url: „%1“ ist keine Adresse, die mit http:// oder https:// beginnt.").arg(address);
    // Blanks and control characters anywhere in the address are refused here with their own
    // message, before QUrl reads it.
    for (const QChar c : address)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return QCoreApplication::translate("TOptions", "--page-url: In „%1“ steht ein Leerzeichen oder Steuerzeichen; eine Adresse hat keines.").arg(address);
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid()) return QCoreApplication::translate("TOptions", "--page-url: „%1“ ist keine gültige Adresse.").arg(address);
    // An address can be valid for QUrl without a host, so the host is checked on its own.
    if (url.host().isEmpty())
        return QCoreApplication::translate("TOptions", "--page-url: In „%1“ fehlt der Name des Rechners, etwa https://schule.example/modell/.").arg(address);
    return {};
}

} // namespace

namespace {

// A sweep writes one table and nothing else; --jobs and --slice belong to it;
// each bar is swept once; the grid has a size the program can run.
void CheckSweep(const TOptions& o, const QStringList& given)
{
    // `given` here is the list of headless-only options. Both --jobs and --slice are in that list,
    // so naming either without --sweep fails.
    if (o.Sweep.empty()) {
        for (const char* option : {"--jobs", "--slice"})
            if (given.contains(QLatin1String(option)))
                Fail(QCoreApplication::translate("TOptions", "%1 gilt nur mit --sweep.").arg(QLatin1String(option)));
        return;
    }
    if (o.Table.IsEmpty()) Fail(QCoreApplication::translate("TOptions", "--sweep braucht --table DATEI für seine Tabelle."));
    // Naming any other output alongside --sweep fails, even though the sweep itself would write
    // only the table.
    for (const char* option : {"--png", "--csv", "--save-setup", "--worksheet"})
        if (given.contains(QLatin1String(option)))
            Fail(QCoreApplication::translate("TOptions", "Mit --sweep schreibt das Programm nur die Tabelle (--table), nicht %1.").arg(QLatin1String(option)));
    // Compares each pair of axes once, so the first repeated bar is the one reported.
    for (size_t i = 0; i < o.Sweep.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (o.Sweep[i].Bar == o.Sweep[j].Bar)
                Fail(QCoreApplication::translate("TOptions", "--sweep: %1 ist zweimal angegeben.").arg(ControlName(model::Design(o.Sweep[i].Bar).Name)));
    // A size equal to UINT64_MAX is shown as "> 18446744073709551615" instead of as a number.
    const uint64_t runs = model::TSweepGrid(o.Sweep).Size();
    if (runs > model::MaxSweepRuns)
        Fail(QCoreApplication::translate("TOptions", "--sweep: Das Raster hätte %1 Läufe, höchstens %2 sind möglich.")
                 .arg(runs == UINT64_MAX ? QStringLiteral("> 18446744073709551615") : QString::number(runs))
                 .arg(model::MaxSweepRuns));
}

// One of the names of an option's values.
template <class T, size_t N>
T Named(const QString& option, const QString& value, const std::array<std::string_view, N>& names)
{
    // Compares the value with each name as ControlName shows it and returns that name's index as
    // T, so the order of the names array must match the enum's values. When nothing matches, the
    // message lists every allowed name.
    QStringList allowed;
    for (size_t i = 0; i < N; ++i) {
        allowed << ControlName(names[i]);
        if (value == allowed.back()) return static_cast<T>(i);
    }
    Fail(QCoreApplication::translate("TOptions", "%1: „%2“ ist keiner der Werte %3.").arg(option, value, allowed.join(QStringLiteral(", "))));
}

} // namespace

// Looks only for exact flags and does not know which arguments are values; "--setup --help"
// therefore still sets Help. A "--lang" as the last argument is ignored, a later --lang replaces
// an earlier one, and the language is not checked here.
TEarlyOptions ScanEarlyOptions(const QList<QByteArray>& arguments)
{
    TEarlyOptions early;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray& a = arguments[i];
        if (a == "--help" || a == "-h") early.Help = true;
        else if (a == "--headless") early.Headless = true;
        else if (a == "--worksheet" || a.startsWith("--worksheet=")) early.Worksheet = true;
        else if (a == "--lang" && i + 1 < arguments.size()) early.Language = QString::fromLocal8Bit(arguments[i + 1]);
        else if (a.startsWith("--lang=")) early.Language = QString::fromLocal8Bit(a.mid(7));
    }
    return early;
}

TOptions ParseOptions(const QList<QByteArray>& arguments)
{
    TOptions o;
    TParser p(arguments);
    // `given` records every option seen, in order; `headlessOnly` records those that are valid
    // only with --headless.
    QStringList headlessOnly, given;
    // What is run and written, named once: a second value would silently win.
    static const QStringList once = {QStringLiteral("--setup"), QStringLiteral("--frames"), QStringLiteral("--png"),
                                     QStringLiteral("--csv"), QStringLiteral("--save-setup"), QStringLiteral("--table"),
                                     QStringLiteral("--jobs"), QStringLiteral("--slice"), QStringLiteral("--worksheet"),
                                     QStringLiteral("--worksheet-text"), QStringLiteral("--example")};
    while (p.Next()) {
        const QString& option = p.Option();
        // Repeating an option in `once` fails. Others may repeat: --market, --set, --check and
        // --sweep add an entry each time, while a repeated --lang, --frame-rate, --zoom or --show
        // keeps the last value.
        if (once.contains(option) && given.contains(option))
            Fail(QCoreApplication::translate("TOptions", "%1 ist zweimal angegeben.").arg(option));
        given << option;
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            p.NoValue();
            o.Help = true;
        } else if (option == QLatin1String("--frame-rate")) {
            // A rate of 0 is stored like no rate at all, so "--frame-rate 0" passes the headless
            // check below.
            o.FrameRate = static_cast<int>(Whole(p.Value(), option, 0, model::MaxFrameRate));
        } else if (option == QLatin1String("--lang")) {
            o.Language = p.Value();
            if (o.Language != QLatin1String("de") && o.Language != QLatin1String("en"))
                Fail(QCoreApplication::translate("TOptions", "--lang: „%1“ ist keine der Sprachen de, en.").arg(o.Language));
        } else if (option == QLatin1String("--page-url")) {
            // The address is trimmed before it is checked, so blanks around it are not refused.
            o.PageUrl = p.Value().trimmed();
            if (const QString problem = PageAddressProblem(o.PageUrl); !problem.isEmpty()) Fail(problem);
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
        } else if (option == QLatin1String("--example")) {
            headlessOnly << option;
            const QString name = p.Value();
            o.Example = model::ExampleNamed(name.toStdString());
            if (!o.Example) {
                QStringList names;
                for (const model::TExample& e : model::Examples()) names << QString::fromUtf8(e.Name.data(), qsizetype(e.Name.size()));
                Fail(QCoreApplication::translate("TOptions", "--example: „%1“ ist keines der Beispiele %2.")
                         .arg(WithoutControls(name), names.join(QStringLiteral(", "))));
            }
        } else {
            // Every option not handled above counts as headless-only before it is matched. An
            // unknown one fails right away in the last branch.
            headlessOnly << option;
            if (option == QLatin1String("--market")) o.Actions.push_back(Market(p.Value()));
            else if (option == QLatin1String("--set")) o.Actions.push_back(Set(p.Value()));
            else if (option == QLatin1String("--check")) o.Actions.push_back(Check(p.Value()));
            else if (option == QLatin1String("--frames")) o.Frames = Whole(p.Value(), option, 0, 1'000'000'000);
            else if (option == QLatin1String("--png")) o.Png = p.FileValue();
            else if (option == QLatin1String("--csv")) o.Csv = p.FileValue();
            else if (option == QLatin1String("--save-setup")) o.SaveSetup = p.FileValue();
            else if (option == QLatin1String("--table")) o.Table = p.FileValue();
            else if (option == QLatin1String("--sweep")) o.Sweep.push_back(Sweep(p.Value()));
            else if (option == QLatin1String("--jobs")) o.Jobs = static_cast<int>(Whole(p.Value(), option, 1, 256));
            else if (option == QLatin1String("--slice")) std::tie(o.SliceK, o.SliceN) = Slice(p.Value());
            else if (option == QLatin1String("--worksheet")) o.Worksheet = p.FileValue();
            else if (option == QLatin1String("--worksheet-text")) o.WorksheetText = p.FileValue();
            else if (option == QLatin1String("--worksheet-black")) {
                p.NoValue();
                o.WorksheetBlack = true;
            }
            else if (option == QLatin1String("--show")) o.Show = Named<model::TFieldView>(option, p.Value(), model::FieldViewNames);
            else if (option == QLatin1String("--site-colour")) o.SiteColour = Named<model::TSiteColour>(option, p.Value(), model::SiteColourNames);
            else if (option == QLatin1String("--calm-motion")) {
                p.NoValue();
                o.CalmMotion = true;
            }
            else Fail(QCoreApplication::translate("TOptions", "Unbekannte Option „%1“ (siehe --help).").arg(option));
        }
    }
    // The headless checks come after the loop, so the whole command line is parsed first. The
    // message names the first headless-only option given.
    if (!o.Headless && !headlessOnly.isEmpty())
        Fail(QCoreApplication::translate("TOptions", "%1 gilt nur ohne Fenster, mit --headless.").arg(headlessOnly.first()));
    if (o.Headless && o.FrameRate) Fail(QCoreApplication::translate("TOptions", "--frame-rate gilt nur im Fenster, nicht mit --headless."));
    if (o.Headless && !o.PageUrl.isEmpty()) Fail(QCoreApplication::translate("TOptions", "--page-url gilt nur im Fenster, nicht mit --headless."));
    if (o.Headless && o.Zoom) Fail(QCoreApplication::translate("TOptions", "--zoom gilt nur im Fenster, nicht mit --headless."));
    // Passes the headless-only options, which include --jobs, --slice and each output option
    // given.
    CheckSweep(o, headlessOnly);
    if (o.Example && !o.Setup.IsEmpty())
        Fail(QCoreApplication::translate("TOptions", "--example und --setup schließen einander aus: Ein Beispiel ist ein Setup."));
    // Both --worksheet-text and --worksheet-black are refused without --worksheet.
    for (const auto& [given, option] : {std::pair{!o.WorksheetText.IsEmpty(), "--worksheet-text"}, {o.WorksheetBlack, "--worksheet-black"}})
        if (given && o.Worksheet.IsEmpty())
            Fail(QCoreApplication::translate("TOptions", "%1 gilt nur mit --worksheet.").arg(QLatin1String(option)));
    const std::pair<QString, const TFileName*> outputs[] = {{QStringLiteral("--png"), &o.Png},
                                                            {QStringLiteral("--csv"), &o.Csv},
                                                            {QStringLiteral("--save-setup"), &o.SaveSetup},
                                                            {QStringLiteral("--table"), &o.Table},
                                                            {QStringLiteral("--worksheet"), &o.Worksheet}};
    QStringList toStandardOutput;
    // The entries are compared by pointer, so --save-setup is the only output that 0 frames still
    // allow.
    for (const auto& [output, name] : outputs) {
        // The window runs a frame before anything can be seen or exported; without
        // one the drawing area and the cells hold nothing the window ever shows.
        if (o.Frames == 0 && !name->IsEmpty() && name != &o.SaveSetup)
            Fail(QCoreApplication::translate("TOptions", "%1 braucht mindestens ein gerechnetes Bild (--frames 1 oder mehr): das Fenster rechnet eines, bevor es etwas zeigt.").arg(output));
        // When more than one output names standard output ("-"), the message reports the first two
        // in this order.
        if (name->IsStandardStream()) toStandardOutput << output;
    }
    if (toStandardOutput.size() > 1)
        Fail(QCoreApplication::translate("TOptions", "Nur eine Ausgabe kann auf die Standardausgabe (-) gehen, nicht %1 und %2.").arg(toStandardOutput[0], toStandardOutput[1]));
    return o;
}

// Lists each bar with its range, each check box, and each example with its translated title. The
// chained arg calls fill the lowest remaining placeholder first: the bars go to %1 and the boxes
// to %2, MaxSweepRuns goes to %3, and the examples go to %4.
QString HelpText()
{
    QStringList bars, boxes;
    for (const model::TScrollBarDesign& s : model::ScrollBarDesigns)
        bars << QCoreApplication::translate("TOptions", "%1 (%2 bis %3)").arg(ControlName(s.Name)).arg(s.Min).arg(s.Max);
    for (const model::TCheckBoxDesign& s : model::CheckBoxDesigns) boxes << ControlName(s.Name);
    QStringList examples;
    for (const model::TExample& e : model::Examples())
        examples << QString::fromUtf8(e.Name.data(), qsizetype(e.Name.size())) + QStringLiteral(" (") +
                        QCoreApplication::translate("TExamples", e.Title) + QLatin1Char(')');
    return QCoreApplication::translate("TOptions", "Aufruf:\n"
              "  flaechennutzung [--frame-rate N] [--lang de|en] [--zoom FAKTOR] [--setup DATEI|LINK|-] [--page-url ADRESSE]\n"
              "  flaechennutzung --headless [--setup DATEI|LINK|- | --example NAME] [--market X,Y]... [--set NAME=POSITION]...\n"
              "                  [--check NAME=0|1]... [--show ANZEIGE] [--site-colour FARBE] [--calm-motion] [--frames N]\n"
              "                  [--png DATEI] [--csv DATEI] [--save-setup DATEI] [--worksheet DATEI.pdf]\n"
              "                  [--worksheet-text DATEI] [--worksheet-black]\n"
              "                  [--table DATEI] [--sweep NAME=VON:BIS:SCHRITT]... [--jobs N] [--slice K/N]\n"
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
              "  --setup DATEI|LINK|-  mit einem gespeicherten Setup beginnen, oder mit dem Setup eines Links\n"
              "                        (https://…#s=…, auch aus einer Datei); - liest Setup oder Link von der\n"
              "                        Standardeingabe, etwa einen Link, der für ein Argument zu lang ist\n"
              "  --page-url ADRESSE    die Adresse der Webseite des Modells, für die „Link kopieren“ Links macht\n"
              "                        (wird gemerkt, einmal angeben genügt)\n"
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
              "  --setup DATEI|LINK|-  zuerst ein gespeichertes Setup oder das Setup eines Links öffnen\n"
              "                        (-: von der Standardeingabe)\n"
              "  --example NAME        zuerst ein vorbereitetes Beispiel öffnen (wie das Menü „Beispiele“), mit seiner\n"
              "                        Aufgabe für das Arbeitsblatt: %4\n"
              "  --market X,Y          den Mauszeiger an die Stelle (X, Y) der Zeichenfläche bewegen und klicken\n"
              "  --set NAME=POSITION   eine Bildlaufleiste auf die Position stellen\n"
              "  --check NAME=0|1      ein Kontrollkästchen setzen (1) oder löschen (0), wie ein Klick darauf\n"
              "                        (--market, --set und --check wirken in der Reihenfolge der Angabe)\n"
              "  --show ANZEIGE        die Zellen anders färben: designed (wie entworfen, nach den Kontrollkästchen),\n"
              "                        land-price (Bodenpreis) oder affordable (bezahlbare Zone: Bid-Preis ≥ Bodenpreis)\n"
              "  --site-colour FARBE   die möglichen Nutzungsstandorte yellow (gelb, wie entworfen) oder contrast (cyan)\n"
              "  --calm-motion         ruhige Bewegung: jeder Markt wandert 2 Pixel pro Bild\n"
              "  --frames N            dann N Bilder rechnen (sonst 1; 0 nur ohne --png, --csv, --table, --worksheet)\n"
              "  --png DATEI           die Zeichenfläche danach als PNG schreiben\n"
              "  --csv DATEI           die Zellen danach als CSV schreiben\n"
              "  --save-setup DATEI    das Setup danach speichern\n"
              "  --worksheet DATEI     ein Arbeitsblatt danach als PDF schreiben (Feld, Legende, Kennzahlen, Aufgabe,\n"
              "                        Feld für die Vermutung, Graphen, Messreihe mit Diagramm und allen Zeilen)\n"
              "  --worksheet-text DATEI\n"
              "                        die Aufgabe auf dem Arbeitsblatt (Text in UTF-8; sonst die des Setups); auch\n"
              "                        --save-setup behält sie\n"
              "  --worksheet-black     das Feld auf dem Arbeitsblatt schwarz wie entworfen (sonst „Tinte sparen“:\n"
              "                        schwarze Zellen weiß)\n"
              "  --table DATEI         die Kennzahlen danach als Tabelle (CSV) schreiben: eine Kopfzeile, eine Spalte je\n"
              "                        Bildlaufleiste mit ihrer Position, dann die Kennzahlen\n"
              "\n"
              "Parameterstudien (ohne Fenster, nur mit --table):\n"
              "  --sweep NAME=VON:BIS:SCHRITT\n"
              "                        die Positionen VON, VON+SCHRITT, … bis BIS einer Bildlaufleiste; mehrfach\n"
              "                        angegeben alle Kombinationen (die erste --sweep ändert sich am langsamsten).\n"
              "                        Jeder Lauf beginnt mit --setup und den Aktionen, stellt dann seine Positionen\n"
              "                        ein, rechnet --frames Bilder und gibt eine Zeile der Tabelle; höchstens %3 Läufe\n"
              "  --jobs N              N Läufe zugleich, auf N Kernen (sonst einer je Kern); die Zeilen stehen in\n"
              "                        derselben Reihenfolge\n"
              "  --slice K/N           nur den K-ten von N gleich großen, zusammenhängenden Teilen der Läufe, etwa für\n"
              "                        GNU parallel auf mehreren Rechnern; jede Tabelle hat ihre Kopfzeile\n"
              "  Fortschritt geht auf die Standardfehlerausgabe. Strg+C (SIGINT) oder SIGTERM beendet die Studie:\n"
              "  Die Tabelle erhält die fertigen Läufe in ihrer Reihenfolge, ganz. Zum Beispiel:\n"
              "    flaechennutzung --headless --market 400,300 --sweep SB_TransKostAbh=10:100:10 --table ring.csv\n"
              "\n"
              "Ausgabedateien: „-“ ist die Standardausgabe (eine Datei dieses Namens: ./-). Eine vorhandene Datei\n"
              "wird erst ersetzt, wenn die neue vollständig geschrieben ist, und behält Besitzer und Rechte; eine\n"
              "Datei mit weiteren Namen (harten Links) wird an Ort und Stelle überschrieben, sodass alle Namen den\n"
              "neuen Inhalt zeigen. In ein Gerät oder eine benannte Pipe (FIFO) wird hineingeschrieben wie mit cp;\n"
              "eine Pipe ohne Leser und ein Socket werden gemeldet.\n"
              "\n"
              "Bildlaufleisten: %1\n"
              "Kontrollkästchen: %2\n")
        .arg(bars.join(QStringLiteral(", ")), boxes.join(QStringLiteral(", ")))
        .arg(model::MaxSweepRuns)
        .arg(examples.join(QStringLiteral(", ")));
}
