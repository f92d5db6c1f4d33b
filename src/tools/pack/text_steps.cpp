// The steps that pass a source on as it is written.
#include "base/xml.h"
#include "tools/pack/pack_step.h"

namespace halcyra {
namespace {

void Copy(PackJob& job) {
    job.Emit(job.AssetPath(), job.Read());
}

void CopyXml(PackJob& job, const std::string& extension) {
    const std::string text = job.Read();
    ParseXml(text, job.Origin());  // A slip of syntax should stop the build, not the game.
    job.Emit(job.AssetPath() + extension, text);
}

const PackStep kCopy("copy", "", Copy);
const PackStep kTemplate("template", ".xml", [](PackJob& job) { CopyXml(job, ".prefab"); });
const PackStep kScene("scene", ".xml", [](PackJob& job) { CopyXml(job, ".scene"); });

}  // namespace
}  // namespace halcyra
