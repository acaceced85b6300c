#pragma once

#include "engine/UINode.h"

namespace tenfold {

// A bar along the top or bottom edge of the screen that keeps clear of the notch and rounded corners: it moves in
// by the part of the screen's edge outside the safe area each time it is laid out.
class UI_SafeAreaBar : public UINode {
public:
    enum class Edge { Top, Bottom };

    UI_SafeAreaBar(Edge edge, float height, std::string name);

    // The inset applied at the last layout, in canvas units.
    float Inset() const { return _inset; }
    // Room kept free along the edge inside the safe area, for a banner that lies there; applied at the next layout.
    void SetEdgeRoom(float room) { _edgeRoom = room; }

    void Layout(const Rect& parentRect) override;

private:
    float FindInset() const;

    Edge _edge;
    float _inset = 0.0f;
    float _edgeRoom = 0.0f;
};

}  // namespace tenfold
