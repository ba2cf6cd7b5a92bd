#pragma once
#include "platform/banners/BannerSlot.h"
#include "saved/FavoritesViewController.h"

// The phone's favorites-and-recents screen, made from the layout resource "Lower4View"; its
// notes are single-line text fields.
class Lower4ViewController : public FavoritesViewController<UITextField>, public BannerSlot {
public:
    Lower4ViewController() : BannerSlot(BannerLayout::phoneFavorites) {}
    ~Lower4ViewController() override;

    void viewDidLoad() override;
    void viewDidUnload() override;
};
