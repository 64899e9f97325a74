// The lesson tools for the page: the cell readout, the field in words, the
// Messreihe and the link to the situation. The link's compression is the
// browser's, so the page hands the compressed bytes in and out; the engine
// makes and reads the text around them.
#include "controlsjson.h"
#include "page.h"
#include "translate.h"

#include "fielddescription.h"
#include "measurements.h"
#include "readout.h"
#include "setupcodec.h"
#include "situationlink.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

model::TSimulation& Simulation() { return PageSession().Simulation(); }

std::string_view Bytes(const char* data, int size) { return {data, size < 0 ? 0 : static_cast<size_t>(size)}; }

// The last link's compressed bytes.
std::string payload;

} // namespace

extern "C" {

// The readout line of the cell under a pixel of the drawing area (x < 0: none).
const char* fl_readout(int x, int y)
{
    return Held(model::ReadoutText(x < 0 ? std::nullopt : model::CellAt(Simulation(), x, y), PageTranslate));
}

// The field in words, naming the cross-hair's cell or the mouse pointer's.
const char* fl_field_description(int crossHair, const char* decimalSeparator)
{
    const model::TSession& s = PageSession();
    const model::TMotion& motion = s.Simulation().Motion();
    const model::TPoint at = crossHair ? s.CrossHair() : model::TPoint{motion.MouseX, motion.MouseY};
    return Held(model::FieldDescription(s.Simulation(), at, crossHair ? model::TPointer::CrossHair : model::TPointer::Mouse,
                                        PageTranslate, decimalSeparator));
}

// "Messwert aufnehmen": 1 recorded, 0 the session holds the most rows it may
// (fl_measurements_full_text says so).
int fl_record() { return PageSession().RecordMeasurement() == model::TRecorded::Recorded; }
const char* fl_measurements_full_text() { return Held(model::MeasurementsFullText(PageTranslate)); }
void fl_delete_measurements(int first, int count)
{
    const size_t rows = PageSession().Measurements().size();
    if (first < 0 || count <= 0 || static_cast<size_t>(first) >= rows) return;
    PageSession().DeleteMeasurements(static_cast<size_t>(first), std::min(static_cast<size_t>(count), rows - first));
}

// The Messreihe as JSON: the columns (name, caption in the page's language,
// kind) and each row's texts (with the page's separator) and numbers.
const char* fl_measurements_json(const char* decimalSeparator)
{
    std::string out = R"({"columns":[)";
    const auto& columns = model::MeasurementColumns();
    for (size_t c = 0; c < columns.size(); ++c) {
        static const char* const kinds[] = {"parameter", "box", "figure"};
        const std::optional<double> floor = model::MeasurementFloor(c);
        out += (c ? "," : "") + std::string(R"({"name":)") + JsonText(columns[c].Name) +
               R"(,"caption":)" + JsonText(PageTranslate("TMeasurements", columns[c].Caption)) +
               R"(,"kind":")" + kinds[static_cast<size_t>(columns[c].Kind)] +
               R"(","floor":)" + (floor ? model::ShortestDecimal(*floor) : std::string("null")) + "}";
    }
    out += R"(],"rows":[)";
    const model::TMeasurements& rows = PageSession().Measurements();
    for (size_t r = 0; r < rows.size(); ++r) {
        std::string texts, values;
        for (size_t c = 0; c < columns.size(); ++c) {
            const std::optional<double> value = model::MeasurementValue(rows[r], c);
            texts += (c ? "," : "") + JsonText(model::MeasurementShown(rows[r], c, decimalSeparator));
            values += (c ? "," : "") + (value ? model::ShortestDecimal(*value) : std::string("null"));
        }
        out += (r ? "," : "") + std::string(R"({"texts":[)") + texts + R"(],"values":[)" + values + "]}";
    }
    return Held(out + "]}");
}
// The Messreihe as CSV in the style of the page's language (its decimal separator).
const char* fl_measurements_csv(const char* decimalSeparator)
{
    return Held(model::MeasurementsCsv(PageSession().Measurements(), model::CsvStyleOf(decimalSeparator)));
}

// The largest setup text a link may inflate to.
double fl_max_setup_size() { return static_cast<double>(model::MaxSetupFileSize); }

// The link to the page's address with the situation's text compressed as
// raw deflate; null when none can be made (fl_link_problem says why).
const char* fl_make_link(const char* pageAddress, const char* deflated, int size)
{
    const auto made = model::LinkOfDeflated(pageAddress, Bytes(deflated, size));
    if (!made) {
        Remember(made.Problem());
        return nullptr;
    }
    return Held(*made);
}

// Null when a link of this many characters may be read, the message
// otherwise: the page asks before it reads its address.
const char* fl_link_length_problem(double length)
{
    if (length <= static_cast<double>(model::MaxLinkLength)) return nullptr;
    return Held(model::ProblemText({.Kind = model::TProblemKind::LinkTooLong, .Value = length,
                                    .High = static_cast<double>(model::MaxLinkLength)},
                                   PageTranslate));
}

// Whether an address carries a situation, which the page opens then.
int fl_holds_situation(const char* address) { return model::HoldsSituation(address); }

// The compressed bytes of a link: their count, fl_link_payload() holds them;
// -1 when the link holds none (fl_link_problem says why).
int fl_read_link(const char* link)
{
    auto read = model::DeflatedOfLink(link);
    if (!read) {
        Remember(read.Problem());
        return -1;
    }
    payload = std::move(*read);
    return static_cast<int>(payload.size());
}
const char* fl_link_payload() { return payload.data(); }

// What the browser's inflating came to: 0 the bytes are no whole raw deflate
// stream, 1 they inflate to more than a setup may hold. The message.
const char* fl_inflate_problem(int tooLarge)
{
    if (!tooLarge) return Failed({model::TProblemKind::LinkCorrupt});
    return Failed({.Kind = model::TProblemKind::LinkTooLarge, .High = double(model::MaxSetupFileSize)});
}

// Opens the inflated text of a link: the session takes the situation whole, or
// stays as it was: 1 opened, 0 not (fl_link_problem says why).
int fl_open_link_text(const char* text, int size)
{
    auto read = model::ReadLinkText(Bytes(text, size), Simulation().Area());
    if (!read) {
        Remember(read.Problem());
        return 0;
    }
    PageSession().Open(*read);
    return 1;
}
const char* fl_link_problem() { return LastProblem(); }

} // extern "C"
