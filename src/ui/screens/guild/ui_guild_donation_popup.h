// The guild's donation offers: a member gives gold or red diamonds of their own, and the guild gains funds and
// experience while the member gains guild points.
#pragma once

#include <string>
#include <vector>

#include "ui/screens/common/row_list.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Label;
class ScrollView;
class Sprite;

// One reward line of an offer.
class GuildDonationLabelitem : public Component {
public:
    static void Describe(Type<GuildDonationLabelitem>& type);

    void Show(std::string_view icon, std::string_view title, int value);

    Ref<Sprite> icon;
    Ref<Label> title;
    Ref<Label> value;
};

class UIGuildDonationItem : public TouchEffects<> {
public:
    static void Describe(Type<UIGuildDonationItem>& type);

    int donationindex() const { return donationindex_; }
    // Finds the donation row of that index and shows its offer.
    void SetDonationIndex(int index);
    void clickDonation();
    void sendDonation();

    std::vector<Ref<GuildDonationLabelitem>> labelitems;
    Ref<Sprite> costicon;
    Ref<Label> costLabel;
    Ref<Grid> grid;
    std::string paymentType;
    int amount = 0;

private:
    int donationindex_ = 0;
};

class UIGuildDonationPopup : public UIPopupBase {
public:
    static void Describe(Type<UIGuildDonationPopup>& type);

    void clickClose();

    Ref<Grid> donationGrid;
    Ref<ScrollView> donationView;
    RowList<UIGuildDonationItem> offers{UI_TYPE::GUILDDONATIONITEM, donationGrid};

protected:
    void OnCreate() override;
    void OnShow() override;
};

}  // namespace halcyra
