#pragma once

// What a screen with banners does as its view unloads: it lets its outlets go (releaseOutlets,
// where it has any), then its banners, then Base's own viewDidUnload runs. Its destructor lets
// go in the same order.
template <class Base, class Screen>
void unloadScreen(Screen& screen) {
    screen.tearDown();
    screen.Base::viewDidUnload();
}

template <class Base, class Screen, class Owner>
void unloadScreen(Screen& screen, void (Owner::*releaseOutlets)()) {
    (screen.*releaseOutlets)();
    unloadScreen<Base>(screen);
}
