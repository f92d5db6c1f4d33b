// Packs the game-data tables and the word list, both into their bundle and as loose files.
#include "data/tables/files/binary_form.h"
#include "data/tables/files/xml_convert.h"
#include "tools/pack/pack_step.h"

namespace halcyra {
namespace {

void EmitTwice(PackJob& job, std::string_view path, std::string_view bytes) {
    job.Emit(std::string(kTableAssetFolder).append(path), std::string(bytes));
    job.EmitTo(PackJob::kLoose, std::string(path), std::string(bytes));
}

void PackTables(PackJob& job) {
    const std::string folder = job.Source() + "/";
    const auto read = [&](const TableKind& kind) { return job.ReadXml(folder + kind.XmlFile()); };
    const auto emit = [&](const TableKind& kind, const XML_Base& table) {
        EmitTwice(job, kind.BinaryPath(), AsText(WriteBinaryTable(table)));
    };
    XML_Convert(read, emit).TestXML();
    EmitTwice(job, kWordListPath, job.Read(folder + "str_filter.txt"));
}

const PackStep kStep("tables", PackStep::kWholeFolder, PackTables);

}  // namespace
}  // namespace halcyra
