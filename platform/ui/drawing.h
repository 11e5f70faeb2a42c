// Drawing objects: rectangles, round rectangles and lines, painted on their container beneath its
// controls. They never take the focus and the pointer passes through them.
#pragma once

#include <string>

#include "platform/ui/control.h"

namespace rt::ui {

class Rectangle : public Control {
  public:
    explicit Rectangle(std::string class_name = {}) : Control(ObjectType::Rectangle, std::move(class_name)) {}

    Property<int32_t> LineColor{this, 0};
    Property<int32_t> LineThickness{this, 4};
    Property<int32_t> FillColor{this, 16777215};
    Property<bool> Transparent{this, false};  // no fill

    bool IsDrawObject() const override { return true; }

  protected:
    Rectangle(ObjectType type, std::string class_name) : Control(type, std::move(class_name)) {}
};

class RoundRectangle : public Rectangle {
  public:
    explicit RoundRectangle(std::string class_name = {})
        : Rectangle(ObjectType::RoundRectangle, std::move(class_name)) {}

    Property<int32_t> CornerWidth{this, 36};
    Property<int32_t> CornerHeight{this, 41};
};

// A line from (BeginX, BeginY) to (EndX, EndY) in its container. X, Y, Width and Height follow the points
// (the bounding box); Move shifts both points.
class Line : public Control {
  public:
    explicit Line(std::string class_name = {}) : Control(ObjectType::Line, std::move(class_name)) {}

    Property<int32_t> BeginX{this, 0, &Line::FitBox};
    Property<int32_t> BeginY{this, 0, &Line::FitBox};
    Property<int32_t> EndX{this, 0, &Line::FitBox};
    Property<int32_t> EndY{this, 0, &Line::FitBox};
    Property<int32_t> LineColor{this, 0};
    Property<int32_t> LineThickness{this, 4};

    int Move(int32_t x, int32_t y) override;
    bool IsDrawObject() const override { return true; }

  private:
    static void FitBox(Object& self);
};

}  // namespace rt::ui
