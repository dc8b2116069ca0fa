#pragma once
// Helpers shared by the grid tests: a schema whose canvas has fake text metrics.

#include "toolkit/fieldgrid/Felter.h"

#include <memory>

namespace gridtest {

// Every character 10 pixels wide, every text 13 pixels high; texts are recorded, not drawn.
class FakeSkema : public toolkit::fieldgrid::TSkema {
public:
    using toolkit::fieldgrid::TSkema::TSkema;
    platform::TFakeTextCanvas& Fake() { return static_cast<platform::TFakeTextCanvas&>(Canvas()); }

protected:
    std::unique_ptr<platform::TImageCanvas> MakeCanvas(int w, int h) override
    {
        return std::make_unique<platform::TFakeTextCanvas>(w, h, 10, 13, Color());
    }
};

inline platform::TPoint Midt(const platform::TRect& r)
{
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

} // namespace gridtest
