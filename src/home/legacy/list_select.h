#pragma once

#include "home/legacy/legacy_store.h"

namespace game {

/// Base of the older scrolling lists, which have a lock and a price for each item.
class ListSelect : public Component {
public:
    /// The item at the centre.
    int id = 0;
    Ref<Text> CoinsTXT;
    std::vector<int> priceList;
    /// The price labels, for as many items as have one.
    std::vector<Ref<Text>> levelTexts;
    std::vector<Ref<Object>> locks;
    /// Shown when coins are short.
    Ref<Object> shop;
    Ref<Object> nextMenu, currentMenu;

    template <class T>
    static void describe(Schema<T>& schema) {
        schema.field("CoinsTXT", &ListSelect::CoinsTXT);
        schema.field("priceList", &ListSelect::priceList);
        schema.field("levelTexts", &ListSelect::levelTexts);
        schema.field("locks", &ListSelect::locks);
        schema.field("shop", &ListSelect::shop);
        schema.field("nextMenu", &ListSelect::nextMenu);
        schema.field("currentMenu", &ListSelect::currentMenu);
        schema.operation("Buy", &ListSelect::Buy);
        schema.operation("Select", &ListSelect::Select);
    }

    /// Buys that item, wherever it is in the list. One that is owned already is selected, and the screen is left.
    void Buy(int index);
    /// Selects the item at the centre if it is owned, and shows the next menu over this one.
    void Select();

protected:
    explicit ListSelect(const legacy_store::Items& items) : items_(items) {}

    /// Every time, since an item may have been bought in the carousel meanwhile.
    void on_enable() override;

private:
    bool has_item(int index) const;
    void go_on_with(int index);

    const legacy_store::Items& items_;
};

class CarSelect final : public ListSelect {
public:
    CarSelect() : ListSelect(legacy_store::vehicles) {}
    static void describe(Schema<CarSelect>& schema);

    void SetCarID(int value) { id = value; }
};

/// The first map is always owned.
class LevelSelect final : public ListSelect {
public:
    LevelSelect() : ListSelect(legacy_store::maps) {}
    static void describe(Schema<LevelSelect>& schema);

    void SetLevelID(int value) { id = value; }

private:
    void on_enable() override;
};

/// On each entry of a list: tells the list when this entry is at its centre.
class CurrentSelected final : public Component {
public:
    int id = 0;
    Ref<Object> centerPoint;
    /// From the centre, in screen pixels.
    float Dist = 0;
    /// Either may be none.
    Ref<CarSelect> carSelect;
    Ref<LevelSelect> levelSelect;
    /// Not read.
    Vec3 vec;
    bool started = false;

    static void describe(Schema<CurrentSelected>& schema);

private:
    void update() override;
};

} // namespace game
