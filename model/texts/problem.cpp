/*
 * Words each TProblem as German sentences passed through the caller's TTranslate. ProblemText
 * picks the group from the kind's place in TProblemKind: setup kinds up to WrongCount, link kinds
 * up to LinkTooLarge, picture kinds up to RunBeyondTheRow, and typed values after. It then hands
 * the problem to SetupText or SetupMessage, LinkText, PictureText or EntryText. Each of these
 * looks up its pattern under its own translation context and fills the %n placeholders through
 * FormatText, with numbers written by NumberText.
 */
#include "problem.h"

namespace model {

namespace {

using TKind = TProblemKind;

// Translates the German pattern first and fills it afterwards, so the lookup key is the marked
// text and the arguments, such as paths and file names, stay untranslated.
std::string Say(const TTranslate& translate, const char* context, const char* text,
                std::initializer_list<std::string_view> arguments = {})
{
    return FormatText(translate(context, text), arguments);
}

// Counts and bounds go through NumberText, so 12.0 reads "12" and 0.25 keeps its fraction.
std::string Count(double value) { return NumberText(value); }

// A setup's problem, for a message that names the file before it.
std::string SetupText(const TProblem& p, const TTranslate& translate)
{
    // The context here must match the one given to QT_TRANSLATE_NOOP in each case, or the
    // translation lookup misses the text.
    const auto say = [&](const char* text, std::initializer_list<std::string_view> arguments) {
        return Say(translate, "TSetupFile", text, arguments);
    };
    const std::string value = Count(p.Value), low = Count(p.Low), high = Count(p.High);
    switch (p.Kind) {
    case TKind::Utf16:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Die Datei ist in UTF-16 kodiert; Setups liest das Programm nur in UTF-8."), {});
    case TKind::NotUtf8:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Die Datei ist kein gültiger UTF-8-Text (Zeile %1, Spalte %2)."),
                   {Count(double(p.Line)), Count(double(p.Column))});
    case TKind::NotJson:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Das ist keine JSON-Datei (Fehler in Zeile %1, Spalte %2)."),
                   {Count(double(p.Line)), Count(double(p.Column))});
    case TKind::TooDeep:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Die Datei ist bei %1 tiefer als %2 Ebenen verschachtelt."), {p.Path, high});
    case TKind::NumberTooLarge:
        // Detail carries the number as the file writes it, since no double holds it.
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist %2, eine Zahl außerhalb des Bereichs, den das Programm lesen kann."),
                   {p.Path, p.Detail});
    case TKind::NumberTooSmall:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist %2, eine Zahl so nahe an null, dass das Programm sie nicht lesen kann."),
                   {p.Path, p.Detail});
    case TKind::NotSetupFile:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Das ist keine Setup-Datei dieses Programms."), {});
    case TKind::VersionInvalid:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist keine gültige Versionsnummer."), {p.Path});
    case TKind::VersionNewer:
        // Low equal to High means one readable version: a file of version 3 with Low = High = 2
        // gives "… Version 3; dieses Programm liest nur Version 2."
        if (p.Low == p.High)
            return say(QT_TRANSLATE_NOOP("TSetupFile", "Die Datei hat das Format der Version %1; dieses Programm liest nur Version %2."),
                       {value, high});
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Die Datei hat das Format der Version %1; dieses Programm liest die Versionen %2 bis %3."),
                   {value, low, high});
    case TKind::Missing: return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 fehlt."), {p.Path});
    case TKind::NotObject: return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist kein Objekt."), {p.Path});
    case TKind::NotList: return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist keine Liste."), {p.Path});
    case TKind::NotNumber: return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist keine Zahl."), {p.Path});
    case TKind::NotWhole: return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist keine ganze Zahl."), {p.Path});
    case TKind::NotBoolean: return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist weder true noch false."), {p.Path});
    case TKind::NotText: return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist kein Text in Anführungszeichen."), {p.Path});
    case TKind::NotColour:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist keine Farbe der Form #RRGGBB."), {p.Path});
    case TKind::OutOfRange:
        // A range of one value works the same way: Low = High = 5 with Value 7 reads "… ist 7,
        // erlaubt ist nur 5."
        if (p.Low == p.High) return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist %2, erlaubt ist nur %3."), {p.Path, value, low});
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist %2, erlaubt sind %3 bis %4."), {p.Path, value, low, high});
    case TKind::TooManyMarkets:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Die Datei enthält %1 Märkte, höchstens %2 sind erlaubt."), {value, high});
    case TKind::TooManyMeasurements:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Die Datei enthält %1 Messwerte, höchstens %2 sind erlaubt."), {value, high});
    case TKind::DisplayBoxesTogether:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Von cb_bidPrice, CB_ProdKost und cb_Umsatz darf höchstens eines angekreuzt sein."), {});
    case TKind::UnknownKind:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist %2, erlaubt sind 0, 1 und 2."), {p.Path, value});
    case TKind::AttractSignInvalid:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "attract_sign ist %1, erlaubt sind 1 und -1."), {value});
    case TKind::NotChoice:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist keiner der Werte %2."), {p.Path, p.Detail});
    case TKind::WrongCount:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 hat %2 Einträge; es müssen genau %3 sein."), {p.Path, value, high});
    // Empty for kinds of other groups and for FileTooLarge, which SetupMessage words itself;
    // ProblemText sends neither here.
    default: return {};
    }
}

// A setup's problem, naming the file (or the link) it lies in.
std::string SetupMessage(std::string_view name, const TProblem& p, const TTranslate& translate)
{
    // A file too large is named within the sentence, with its size in Value and the limit in High,
    // instead of before it.
    if (p.Kind == TKind::FileTooLarge)
        return Say(translate, "TSetupFile",
                   QT_TRANSLATE_NOOP("TSetupFile", "Die Datei „%1“ ist mit %2 Bytes zu groß für ein Setup (höchstens %3)."),
                   {name, Count(p.Value), Count(p.High)});
    // Every other setup problem is prefixed with the name: name "a.json" and NotList at "markets"
    // give "„a.json“: markets ist keine Liste."
    return Say(translate, "TSetupFile", QT_TRANSLATE_NOOP("TSetupFile", "„%1“: %2"), {name, SetupText(p, translate)});
}

std::string LinkText(const TProblem& p, const TTranslate& translate)
{
    const auto say = [&](const char* text, std::initializer_list<std::string_view> arguments = {}) {
        return Say(translate, "TLink", text, arguments);
    };
    switch (p.Kind) {
    case TKind::NoPageAddress: return say(QT_TRANSLATE_NOOP("TLink", "Für einen Link fehlt die Adresse der Webseite."));
    case TKind::LinkWouldBeTooLong:
        // Making a link: Value is the length the link would have, High the longest possible; the
        // message points to saving a file instead.
        return say(QT_TRANSLATE_NOOP("TLink", "Der Link wäre %1 Zeichen lang, höchstens %2 sind möglich; das Setup lässt sich als Datei speichern."),
                   {Count(p.Value), Count(p.High)});
    case TKind::LinkTooLong:
        return say(QT_TRANSLATE_NOOP("TLink", "Der Link ist %1 Zeichen lang; ein Link auf ein Setup hat höchstens %2."),
                   {Count(p.Value), Count(p.High)});
    case TKind::NotALink: return say(QT_TRANSLATE_NOOP("TLink", "Das ist kein Link auf ein Setup: Nach dem # fehlt „s=“."));
    case TKind::NotBase64Url:
        return say(QT_TRANSLATE_NOOP("TLink", "Der Link ist beschädigt: Nach „s=“ stehen Zeichen, die kein Link dieses Programms enthält."));
    case TKind::LinkCorrupt:
        return say(QT_TRANSLATE_NOOP("TLink", "Der Link ist beschädigt oder unvollständig: Seine Daten lassen sich nicht entpacken."));
    case TKind::LinkTooLarge:
        return say(QT_TRANSLATE_NOOP("TLink", "Die Daten des Links sind entpackt größer als ein Setup sein darf (höchstens %1 Bytes)."),
                   {Count(p.High)});
    default: return {};
    }
}

// Why a picture cannot be loaded, as one sentence.
std::string PictureText(const TProblem& p, const TTranslate& translate)
{
    const auto say = [&](const char* text, std::initializer_list<std::string_view> arguments = {}) {
        return Say(translate, "TPictureLoader", text, arguments);
    };
    // Line holds the picture row, counted from the top and starting at 1; only the run-length
    // cases use it.
    const std::string row = Count(double(p.Line));
    switch (p.Kind) {
    // The front end has already worded this reason, so it is returned as it is, untranslated.
    case TKind::PictureUnreadable: return p.Detail;
    case TKind::NotBitmap: return say(QT_TRANSLATE_NOOP("TPictureLoader", "Die Datei enthält keine gültige Bitmap."));
    case TKind::PictureTooLarge:
        return say(QT_TRANSLATE_NOOP("TPictureLoader", "Das Bild ist mit %1 × %2 Pixeln zu groß."),
                   {std::to_string(p.Width), std::to_string(p.Height)});
    case TKind::PictureIncomplete:
        return say(QT_TRANSLATE_NOOP("TPictureLoader",
                                     "Die Datei ist unvollständig: Für alle Pixel braucht sie %1 Bytes, sie enthält nur %2."),
                   {Count(p.Value), Count(p.High)});
    case TKind::RunsBreakOff:
        return say(QT_TRANSLATE_NOOP("TPictureLoader",
                                     "Die Datei ist unvollständig: Ihre lauflängenkodierten Pixel brechen in Zeile %1 (von oben) ab."),
                   {row});
    case TKind::RowEndsEarly:
        return say(QT_TRANSLATE_NOOP("TPictureLoader",
                                     "Der lauflängenkodierten Bitmap fehlen Pixel: Zeile %1 (von oben) endet vor ihrem letzten Pixel."),
                   {row});
    case TKind::EndsEarly:
        return say(QT_TRANSLATE_NOOP("TPictureLoader", 
                                     "Der lauflängenkodierten Bitmap fehlen Pixel: Sie endet in Zeile %1 (von oben), vor ihrem letzten Pixel."),
                   {row});
    case TKind::DeltaSkips:
        return say(QT_TRANSLATE_NOOP("TPictureLoader",
                                     "Der lauflängenkodierten Bitmap fehlen Pixel: Ein Sprung in Zeile %1 (von oben) überspringt Pixel."),
                   {row});
    case TKind::RunBeyondTheRow:
        return say(QT_TRANSLATE_NOOP("TPictureLoader", 
                                     "Die lauflängenkodierte Bitmap ist fehlerhaft: Ein Lauf in Zeile %1 (von oben) reicht über das Zeilenende hinaus."),
                   {row});
    default: return {};
    }
}

std::string EntryText(const TProblem& p, const TTranslate& translate)
{
    // The bounds appear as their label writes them, not reformatted, so the message matches what
    // the user sees; Detail is the trimmed text typed.
    if (p.Kind == TKind::EntryNotNumber)
        return Say(translate, "TValueEntry", QT_TRANSLATE_NOOP("TValueEntry", "„%1“ ist keine Zahl. Erlaubt sind Zahlen von %2 bis %3."),
                   {p.Detail, p.LowText, p.HighText});
    // Every kind other than EntryNotNumber gets the out-of-range wording; besides it, ProblemText
    // sends only EntryOutOfRange here.
    return Say(translate, "TValueEntry", QT_TRANSLATE_NOOP("TValueEntry", "%1 liegt nicht zwischen %2 und %3."),
               {p.Detail, p.LowText, p.HighText});
}

} // namespace

std::string ProblemText(const TProblem& problem, const TTranslate& translate, std::string_view name)
{
    const TKind kind = problem.Kind;
    // The groups are told apart by the kind's place in the enum: each test names the last kind of
    // a group, so a new kind must be added inside its group.
    if (kind <= TKind::WrongCount) {
        // A setup read from a link is named by the translated word "Link" in place of a file name,
        // whatever name was passed.
        if (problem.InLink) return SetupMessage(translate("TLink", QT_TRANSLATE_NOOP("TLink", "Link")), problem, translate);
        // FileTooLarge always goes to SetupMessage, since SetupText has no wording for it.
        if (!name.empty() || kind == TKind::FileTooLarge) return SetupMessage(name, problem, translate);
        return SetupText(problem, translate);
    }
    if (kind <= TKind::LinkTooLarge) return LinkText(problem, translate);
    if (kind <= TKind::RunBeyondTheRow) {
        const std::string reason = PictureText(problem, translate);
        // Without a name the reason stands alone; with one it is embedded: "Das Bild „karte.bmp“
        // kann nicht geladen werden: Die Datei enthält keine gültige Bitmap."
        if (name.empty()) return reason;
        return Say(translate, "TPictureLoader", QT_TRANSLATE_NOOP("TPictureLoader", "Das Bild „%1“ kann nicht geladen werden: %2"),
                   {name, reason});
    }
    return EntryText(problem, translate);
}

} // namespace model
