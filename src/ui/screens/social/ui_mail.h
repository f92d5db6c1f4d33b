// The mailbox: one row for each mail, with its attachment, and the buttons that take one attachment or all of them.
#pragma once

#include "engine/scene/component.h"
#include "ui/screens/common/row_list.h"

namespace halcyra {

class Button;
class Grid;
class Label;
class ScrollView;
class UIPopupItemIcon;
struct MailData;

class UIMail_Item : public Component {
public:
    static void Describe(Type<UIMail_Item>& type);

    void SetUIItem(const Shared<MailData>& mail);
    // Takes the attachment; an item is refused while the bag is full, money never.
    void ClickRecv();

    int MID = 0;
    Ref<Label> NameLabel;
    Ref<Label> SNameLabel;
    Ref<Label> MsgLabel;
    Ref<Label> RemainTimeLabel;
    Ref<Node> IconSlot;
    Ref<UIPopupItemIcon> itemicon;
};

class UIMail : public Component {
public:
    static inline Ref<UIMail> instance;

    static void Describe(Type<UIMail>& type);

    // A newly arrived mail gets a row only while fewer than this many are held.
    static constexpr int DEF_MAIL_CNT = 100;

    void OnRecvMailInsert(int mid);
    void OnRecvMailDelete(int mid);
    void GetItemAll();
    void AddMail(const Shared<MailData>& mail);
    void Clear();

    Ref<Grid> itemListGrid;
    Ref<ScrollView> scrollView;
    Ref<Label> label_mail_count;
    Ref<Label> emptyLabel;
    Ref<Button> AllRecvBtn;
    RowList<UIMail_Item> rows{UI_TYPE::MAIL_ITEM, itemListGrid};

private:
    void OnCreate() override { instance = this; }
    void UIInit();

    void WriteCount();
};

}  // namespace halcyra
