#pragma once

namespace tenfold {

// What the rules popup reports: a slide shown (0-based), with the seconds spent on the slide before it and how often
// the rules were shown, and the popup closed on a slide after so many seconds open.
class ITutorialReports {
public:
    virtual ~ITutorialReports() = default;
    virtual void SendTutorialSlideOpenedEvent(int slide, double timeOnPreviousSlide, int showCount) = 0;
    virtual void SendTutorialPopupClosedEvent(int lastSlide, double totalTime) = 0;
};

}  // namespace tenfold
