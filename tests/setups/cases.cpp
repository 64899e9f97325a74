/*
 * Builds the setup test cases from a JSON table in the cases directory. Each row gives a case its
 * name, description and optional expected message, and takes its text either from its own text
 * field or from the base file the table names. Listed edits then replace or insert byte strings in
 * that text, after which it may be re-encoded as UTF-16 and padded or cut to a fixed size. SaysFor
 * and TestName adapt a finished case for tests that open it under another path or need an
 * identifier.
 */
#include "cases.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace setupcases {

namespace {

using nlohmann::json;

// Reads the whole file in binary mode and throws runtime_error if it cannot be opened.
std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Directory() { return FLAECHE_SETUP_CASES_DIR; }

// \xHH stands for the byte HH.
std::string Bytes(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The check i + 3 < size demands two characters after the backslash and x. Together with
        // the loop's own ++i, the i += 3 then skips all four characters of the escape. A non-hex
        // pair makes stoi throw.
        if (text.compare(i, 2, "\\x") == 0 && i + 3 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Utf16(const std::string& text, bool littleEndian)
{
    // Little-endian output starts with the byte-order mark; big-endian gets none.
    std::string out = littleEndian ? "\xFF\xFE" : "";
    for (const char c : text) {
        // Only ASCII is accepted, because each byte becomes exactly one 16-bit unit with a zero
        // high byte.
        if (static_cast<unsigned char>(c) >= 0x80) throw std::runtime_error("UTF-16 cases take ASCII text");
        out += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return out;
}

TCase Make(const json& row, const std::string& base)
{
    TCase c;
    c.Name = row.at("name");
    c.What = row.at("what");
    if (!row.at("says").is_null()) c.Says = row.at("says").get<std::string>();
    c.Text = row.contains("text") ? row.at("text").get<std::string>() : base;
    // Edits run in the table's order, each on the text the previous ones left, and each acts on
    // the first occurrence of its find string. A missing find string throws and names the case.
    for (const json& edit : row.value("edits", json::array())) {
        const bool replace = edit.contains("replace");
        const json& args = replace ? edit.at("replace") : edit.at("insert");
        const std::string find = Bytes(args.at(0)), put = Bytes(args.at(1));
        const size_t at = c.Text.find(find);
        if (at == std::string::npos) throw std::runtime_error(c.Name + ": no \"" + find + "\" to edit");
        if (replace) {
            c.Text.replace(at, find.size(), put);
        } else {
            std::string inserted;
            // The optional third argument repeats the insert, 1 by default. For example, find "a",
            // put "b" and a count of 3 turn "xa" into "xabbb".
            for (int i = 0; i < (args.size() > 2 ? args.at(2).get<int>() : 1); ++i) inserted += put;
            c.Text.insert(at + find.size(), inserted);
        }
    }
    // Encoding comes after the edits, so find strings match the ASCII text. Any encoding value
    // other than utf-16le gives big-endian.
    if (row.contains("encoding")) c.Text = Utf16(c.Text, row.at("encoding") == "utf-16le");
    // Shorter texts are padded with spaces and longer ones are cut.
    if (row.contains("size")) c.Text.resize(row.at("size").get<size_t>(), ' ');
    return c;
}

} // namespace

std::string BaseText() { return Contents(Directory() + "/base.json"); }

std::vector<TCase> Cases()
{
    const json table = json::parse(Contents(Directory() + "/cases.json"));
    const std::string base = Contents(Directory() + "/" + table.at("base").get<std::string>());
    std::vector<TCase> cases;
    for (const json& row : table.at("cases")) cases.push_back(Make(row, base));
    return cases;
}

std::string SaysFor(const TCase& c, const std::string& path)
{
    // A case without a message yields an empty string.
    std::string says = c.Says.value_or("");
    const std::string quoted = "„" + c.Name + "“";
    // Only the first quoted occurrence of the case name is swapped for the path.
    if (const size_t at = says.find(quoted); at != std::string::npos) says.replace(at, quoted.size(), "„" + path + "“");
    return says;
}

std::string TestName(const TCase& c)
{
    std::string name;
    // A name such as "bad key-2" becomes "badkey2".
    for (const char ch : c.Name)
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
}

} // namespace setupcases
