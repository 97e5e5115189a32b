#pragma once

// A tab of the Qt learning window: what every tab is (LearningTab), laid
// out where the layout puts its controls as the window grows.

#include "words/tabs/learning_tab.h"
#include "words/walk_layout.h"

#include <QFont>
#include <QRect>

#include <functional>

// Where a rectangle of the layout, in twips, is drawn in the window as it
// has grown.
using Placer = std::function<QRect(const layout::Rect &)>;

class PlacedTab : public LearningTab {
public:
    virtual void layOut(const Placer &place, const QFont &font, const QFont &bold) = 0;
};
