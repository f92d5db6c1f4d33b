// The form in which tables ship: the root's object graph in the remoting binary format [MS-NRBF].
#pragma once

#include <memory>

#include "base/files.h"
#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

Bytes WriteBinaryTable(const XML_Base& table);

// The bytes are outside input: anything but a tree of exactly our table classes throws. Does not complete the table.
std::unique_ptr<XML_Base> ReadBinaryTable(ByteView bytes);

}  // namespace halcyra::TXGameTable
