/*
 * Lines gather in memory until the first Close writes them; further Close calls do nothing.
 */
#include "tools/export/text_writer.h"

#include "base/error.h"
#include "base/files.h"

namespace halcyra {

void TextWriter::WriteLine(std::string_view line) {
    if (closed_) throw Error::In(file_.string(), "written after it was closed");
    text_ += line;
    text_ += '\n';
}

void TextWriter::Close() {
    if (closed_) return;
    // Set before the write, so a write that failed is not tried again.
    closed_ = true;
    WriteTextFile(file_, text_);
}

}  // namespace halcyra
