#pragma once
#include "saved/FavoritesViewController.h"

// The phone's favorites-and-recents screen, made from the layout resource "Lower4View"; its
// notes are single-line text fields.
class Lower4ViewController : public FavoritesViewController<UITextField> {
public:
    ~Lower4ViewController() override;

    void viewDidLoad() override;
    void viewDidUnload() override;
};
