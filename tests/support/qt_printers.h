#pragma once

#include <QRect>
#include <QSize>

#include <ostream>

// Geometry in a failure's message as "x,y WxH", not as bytes.
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " ";
    PrintTo(r.size(), os);
}
