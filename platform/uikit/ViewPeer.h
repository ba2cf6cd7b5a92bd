#pragma once
#include <string>

#include "platform/uikit/CGGeometry.h"

// What draws one view on screen. The toolkit's objects hold the state; a peer only mirrors it
// and reports the user's input back to its view.
class ViewPeer {
public:
    virtual ~ViewPeer() = default;
    // Puts the peer inside its parent's, or takes it out of any with null.
    virtual void setParent(ViewPeer* parent) = 0;
    // Redraws everything from the view's current state.
    virtual void sync() = 0;
    // Moves to the view's current frame over the platform's default animation time, as the
    // named animation.
    virtual void animateToFrame(const CGRect& frame, const std::string& animationName) = 0;
};
