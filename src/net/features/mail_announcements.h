// What the mail answers tell the screens once the mailbox holds the change.
//
// Bodies: ui/announcements/mail_announcements.cpp.
#pragma once

#include <cstdint>
#include <vector>

#include "data/records/item_data.h"

namespace halcyra::MailAnnouncements {

// A mail was listed: the mail screen adds it (`isNew` only for one that arrived after the load), the HUD's mail
// button is marked unless the mail screen is open (with its effect for a new one), and for a new one the wardrobe
// learns that a costume may be waiting.
void MailListed(int mid, int itemIndex, bool isNew);
// A mail left the mailbox.
void MailDeleted(int mid);
// Attachments were taken; each item is the bag's own record where the bag already holds it.
void AttachmentsReceived(const std::vector<Shared<ItemData>>& items);

}  // namespace halcyra::MailAnnouncements
