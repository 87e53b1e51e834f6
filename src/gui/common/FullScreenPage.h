#pragma once

class QWidget;

namespace kestrava {

// A page whose panel the main window lays over the whole window in full
// screen: the page takes its panel back and shows which state it is in.
class FullScreenPage
{
public:
    virtual void putPanelBack() = 0;
    virtual void setFullScreen(bool on) = 0;
    // The button that switches back ("Restore Window" in full screen, "Full
    // Screen" otherwise): it takes the focus after a switch when the control
    // that had it is no longer shown.
    virtual QWidget* switchButton() const = 0;

protected:
    ~FullScreenPage() = default;
};

} // namespace kestrava
