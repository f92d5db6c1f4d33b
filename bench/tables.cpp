// Loading a large item table from its binary form, against binding the same rows from XML.
#include <deque>
#include <regex>

#include "base/files.h"
#include "base/xml.h"
#include "bench/figures.h"
#include "data/tables/files/binary_form.h"
#include "data/tables/item_table.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_catalog.h"
#include "data/tables/table_set.h"
#include "support/core/paths.h"

namespace halcyra::bench {
namespace {

constexpr int kRows = 50000;
constexpr int kTries = 3;

// The sample rows, repeated under new indexes until there are kRows.
std::string ManyItemRows() {
    const std::string sample = ReadTextFile(test::SourceDir() / "content/tables/Table_Item.xml");
    std::vector<std::string> rows;
    for (std::string_view line : Split(sample, '\n')) {
        // A row counts only when its line begins with the item tag, so a row must start on a line
        // of its own to be repeated.
        if (Trim(line).starts_with("<item ")) rows.emplace_back(Trim(line));
    }
    // Without this check an empty sample would make the remainder below divide by zero.
    if (rows.empty()) throw Error("the sample item table has no rows");
    const std::regex index(R"(index="\d+")");
    std::string xml = "<root>\n";
    for (int number = 0; number < kRows; ++number) {
        const std::string& row = rows[static_cast<size_t>(number) % rows.size()];
        // Only the first match is replaced, so a later attribute whose name ends in index keeps
        // its value. With 300 sample rows, number 301 would repeat row 1 under index 100301.
        xml += std::regex_replace(row, index, fmt::format("index=\"{}\"", 100000 + number),
                                  std::regex_constants::format_first_only);
        xml += '\n';
    }
    return xml + "</root>\n";
}

// The least processor time of kTries calls. Whatever the work builds must be kept by the caller,
// or its destruction would be timed too.
template <class Work>
double Fastest(Work work) {
    double fastest = 1e9;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const double started = ThreadSeconds();
        work();
        fastest = std::min(fastest, ThreadSeconds() - started);
    }
    return fastest;
}

}  // namespace

void MeasureTableLoad(Figures& figures) {
    const TableSet samples = TableSet::FromFolder(test::BuildDir() / "content");
    const auto* symbols = samples.Get<XML_StringToIndex_Table>().Get();
    const std::string xml = ManyItemRows();
    const TableKind& kind = KindOf(typeid(XML_Item_Table));

    // The XML side is the parse and the binding alone: each try's table outlives the timing, and the binary form is
    // written once, afterwards.
    std::deque<XML_Item_Table> bound;
    // A deque leaves earlier tables where they are as it grows, so no try pays for moving them.
    const double fromXml = Fastest([&] {
        XML_Item_Table& table = bound.emplace_back();
        table.SetValue(ParseXml(xml, kind.XmlFile()), symbols);
        table.Complete();
    });
    if (std::ssize(bound.back().item) != kRows) throw Error("the XML lost rows");
    // Written from the last bound table, so both sides load the same rows. This has to come before
    // the clear.
    const Bytes binary = WriteBinaryTable(bound.back());
    // Frees the XML tables before the binary form is timed.
    bound.clear();
    std::deque<TableSet> loaded;
    // Each try loads into a new, empty set.
    const double fromBinary = Fastest([&] { loaded.emplace_back().Load(kind, binary, kind.BinaryFile()); });
    if (std::ssize(loaded.back().Get<XML_Item_Table>()->item) != kRows) throw Error("the binary form lost rows");
    Figures::Note(
        fmt::format("{} item rows: {:.0f} ms from the binary form ({:.1f} MB), {:.0f} ms from XML ({:.1f} MB)", kRows,
                    fromBinary * 1e3, static_cast<double>(binary.size()) / 1e6, fromXml * 1e3,
                    static_cast<double>(xml.size()) / 1e6));
    // Below 1 the binary form is faster: 20 ms against 400 ms gives 0.05.
    figures.Add("table_load_vs_xml", fromBinary / fromXml);
}

}  // namespace halcyra::bench
