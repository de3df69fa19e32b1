// The export list is the only list of exports: the module definition file the build makes from
// it for the DLL's export table, and the README's export reference, name exactly its exports and
// A6_DLLAPI, and the reference gives each export the "no service" result of its row.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tavrix/exports/export_table.h"

namespace {

// A file that cannot be opened gives an empty string, not an error, so each test asserts on the
// text before comparing names.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Stripping the carriage return lets files with CRLF line ends compare equal. A line of only
// blanks gives an empty string.
std::string trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    const size_t last = s.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

std::set<std::string> listedNames() {
    std::set<std::string> names = {"A6_DLLAPI"};
    for (const ScriptExport& e : kScriptExports)
        names.insert(e.name);
    return names;
}

// The names of a module definition file's EXPORTS section.
std::set<std::string> defNames(const std::string& text) {
    std::set<std::string> names;
    std::istringstream lines(text);
    std::string line;
    bool exports = false;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        // Lines before EXPORTS are skipped. After it the whole trimmed line counts as a name, so
        // anything else on that line would show up as a difference.
        if (line == "EXPORTS")
            exports = true;
        else if (exports && !line.empty())
            names.insert(line);
    }
    return names;
}

// The rows of the README's export reference: name and "No service" cell.
std::map<std::string, std::string> referenceRows(const std::string& text) {
    std::map<std::string, std::string> rows;
    std::istringstream lines(text);
    std::string line;
    bool inReference = false;
    while (std::getline(lines, line)) {
        // The next second-level heading ends the section; a "### " heading does not match and
        // leaves it open.
        if (line.rfind("## ", 0) == 0)
            inReference = line == "## Export reference";
        // Only rows whose first cell opens with a backtick count, which passes over the table's
        // header and separator.
        if (!inReference || line.rfind("| `", 0) != 0)
            continue;
        std::vector<std::string> cells;
        // Dropping the leading pipe makes cells[0] the name cell: "| `f` | a | b | 0 |" splits
        // into `f`, a, b and 0.
        std::istringstream row(line.substr(1));
        std::string cell;
        while (std::getline(row, cell, '|'))
            cells.push_back(trimmed(cell));
        const std::string name = cells[0].substr(1, cells[0].find('`', 1) - 1);
        // A row with under four cells is kept with an empty text, which never equals an expected
        // cell, so the test reports it.
        rows[name] = cells.size() >= 4 ? cells[3] : "";
    }
    return rows;
}

// With ordinary values 0 and -1 the cell is "0 [-1]"; with noService kNa it is "[-1]"; with both
// kNa it is the dash.
std::string noServiceCell(const ScriptExport& e) {
    std::string cell;
    if (e.noService == script_export::kNothing)
        cell = "nothing";
    else if (e.noService != script_export::kNa)
        cell = std::to_string(e.noService);
    if (e.refused != script_export::kNa && e.refused != script_export::kNothing)
        cell += (cell.empty() ? "[" : " [") + std::to_string(e.refused) + "]";
    return cell.empty() ? "\xe2\x80\x94" : cell; // an em dash
}

// Compares both ways and returns an empty string when the sets are equal, so a failure prints the
// differing names.
std::string differences(const std::set<std::string>& want, const std::set<std::string>& have) {
    std::string out;
    for (const std::string& n : want)
        if (have.count(n) == 0)
            out += " missing " + n + ";";
    for (const std::string& n : have)
        if (want.count(n) == 0)
            out += " not listed " + n + ";";
    return out;
}

} // namespace

TEST(ExportList, ModuleDefinitionNamesExactlyTheListedExports) {
    const std::string def = readFile(TAVRIX_MODULE_DEFINITION);
    ASSERT_FALSE(def.empty()) << TAVRIX_MODULE_DEFINITION;
    EXPECT_EQ(differences(listedNames(), defNames(def)), "") << TAVRIX_MODULE_DEFINITION;
}

TEST(ExportList, ReadmeReferenceNamesExactlyTheListedExports) {
    const std::string readme = readFile(TAVRIX_SOURCE_DIR "/README.md");
    ASSERT_FALSE(readme.empty());
    const std::map<std::string, std::string> rows = referenceRows(readme);
    std::set<std::string> names;
    for (const auto& row : rows)
        names.insert(row.first);
    EXPECT_EQ(differences(listedNames(), names), "") << "README.md, Export reference";
    for (const ScriptExport& e : kScriptExports) {
        // A missing row was already reported by the name comparison, and at() would throw for it.
        if (rows.count(e.name) != 0) {
            EXPECT_EQ(rows.at(e.name), noServiceCell(e)) << e.name << ": the No service column";
        }
    }
}
