/*
 * Turns a TSetupProblem into sentences in the user's language. ProblemText picks one German source
 * sentence for each kind, has the front end's TTranslate look it up under the context TSetupFile,
 * and fills in the problem's path, numbers or written number. SetupFileMessage then puts the
 * file's name before that sentence, except for a file that is too large, which it words on its
 * own.
 */
#include "setupproblem.h"

namespace model {

namespace {

// The lookup context. Each QT_TRANSLATE_NOOP below repeats the same literal, and the two must
// match for a marked text to be found under Context.
constexpr char Context[] = "TSetupFile";

// The problem in whole sentences, for a message that names the file before it.
std::string ProblemText(const TSetupProblem& p, const TTranslate& translate)
{
    // Translates first and only then fills %1, %2 and so on, so the placeholders are filled in the
    // translated sentence.
    const auto say = [&](const char* text, std::initializer_list<std::string_view> arguments) {
        return FormatText(translate(Context, text), arguments);
    };
    // Formatted once for every kind, whether or not that kind's sentence uses them; fields a kind
    // leaves unset stay 0.
    const std::string value = NumberText(p.Value), low = NumberText(p.Low), high = NumberText(p.High);
    switch (p.Kind) {
    // Goes on to the empty text after the switch, because SetupFileMessage words this kind before
    // it calls here.
    case TSetupProblemKind::FileTooLarge: break; // its sentence names the file itself
    case TSetupProblemKind::Utf16:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Die Datei ist in UTF-16 kodiert; Setups liest das Programm nur in UTF-8."), {});
    case TSetupProblemKind::NotUtf8:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Die Datei ist kein gültiger UTF-8-Text (Zeile %1, Spalte %2)."),
                   {NumberText(double(p.Line)), NumberText(double(p.Column))});
    case TSetupProblemKind::NotJson:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Das ist keine JSON-Datei (Fehler in Zeile %1, Spalte %2)."),
                   {NumberText(double(p.Line)), NumberText(double(p.Column))});
    case TSetupProblemKind::TooDeep:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Die Datei ist bei %1 tiefer als %2 Ebenen verschachtelt."), {p.Path, high});
    case TSetupProblemKind::NumberTooLarge:
        // Detail holds the number exactly as the file writes it, since no double holds that
        // number.
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist %2, eine Zahl außerhalb des Bereichs, den das Programm lesen kann."),
                   {p.Path, p.Detail});
    case TSetupProblemKind::NumberTooSmall:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist %2, eine Zahl so nahe an null, dass das Programm sie nicht lesen kann."),
                   {p.Path, p.Detail});
    case TSetupProblemKind::NotSetupFile:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Das ist keine Setup-Datei dieses Programms."), {});
    case TSetupProblemKind::VersionInvalid:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist keine gültige Versionsnummer."), {p.Path});
    case TSetupProblemKind::VersionNewer:
        // A single readable version gets the singular sentence. With Low 1, High 3 and a file of
        // version 4, the other sentence reads Version 4 against Versionen 1 bis 3.
        if (p.Low == p.High)
            return say(QT_TRANSLATE_NOOP("TSetupFile", "Die Datei hat das Format der Version %1; dieses Programm liest nur Version %2."),
                       {value, high});
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Die Datei hat das Format der Version %1; dieses Programm liest die Versionen %2 bis %3."),
                   {value, low, high});
    case TSetupProblemKind::Missing: return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 fehlt."), {p.Path});
    case TSetupProblemKind::NotObject: return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist kein Objekt."), {p.Path});
    case TSetupProblemKind::NotList: return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist keine Liste."), {p.Path});
    case TSetupProblemKind::NotNumber: return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist keine Zahl."), {p.Path});
    case TSetupProblemKind::NotWhole: return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist keine ganze Zahl."), {p.Path});
    case TSetupProblemKind::NotBoolean: return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist weder true noch false."), {p.Path});
    case TSetupProblemKind::NotColour:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist keine Farbe der Form #RRGGBB."), {p.Path});
    case TSetupProblemKind::OutOfRange:
        // Equal bounds mean only one value is allowed, so the sentence names that value instead of
        // a range from a number to itself.
        if (p.Low == p.High) return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist %2, erlaubt ist nur %3."), {p.Path, value, low});
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist %2, erlaubt sind %3 bis %4."), {p.Path, value, low, high});
    case TSetupProblemKind::TooManyMarkets:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Die Datei enthält %1 Märkte, höchstens %2 sind erlaubt."), {value, high});
    case TSetupProblemKind::TooManyMeasurements:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Die Datei enthält %1 Messwerte, höchstens %2 sind erlaubt."), {value, high});
    case TSetupProblemKind::DisplayBoxesTogether:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "Von cb_bidPrice, CB_ProdKost und cb_Umsatz darf höchstens eines angekreuzt sein."), {});
    case TSetupProblemKind::UnknownKind:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist %2, erlaubt sind 0, 1 und 2."), {p.Path, value});
    case TSetupProblemKind::AttractSignInvalid:
        // The key is part of the sentence, so p.Path is not used here.
        return say(QT_TRANSLATE_NOOP("TSetupFile", "attract_sign ist %1, erlaubt sind 1 und -1."), {value});
    case TSetupProblemKind::NotChoice:
        return say(QT_TRANSLATE_NOOP("TSetupFile", "%1 ist keiner der Werte %2."), {p.Path, p.Detail});
    }
    // Reached for FileTooLarge and for any value outside the listed kinds: the text is empty.
    return {};
}

} // namespace

std::string SetupFileMessage(std::string_view fileName, const TSetupProblem& problem, const TTranslate& translate)
{
    // This sentence names the file itself and gives the size and the limit, so it does not use the
    // „name“: text pattern below.
    if (problem.Kind == TSetupProblemKind::FileTooLarge)
        return FormatText(translate(Context, QT_TRANSLATE_NOOP("TSetupFile", "Die Datei „%1“ ist mit %2 Bytes zu groß für ein Setup (höchstens %3).")),
                          {fileName, NumberText(problem.Value), NumberText(problem.High)});
    const std::string text = ProblemText(problem, translate);
    return FormatText(translate(Context, QT_TRANSLATE_NOOP("TSetupFile", "„%1“: %2")), {fileName, text});
}

} // namespace model
