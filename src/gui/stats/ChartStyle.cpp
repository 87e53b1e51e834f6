/*
 * Turns each ChartSeries into one look (colour, hatch, dash and marker) and applies it to Qt
 * Charts bar sets, line series and legends. lookOf is the single table every public function
 * reads, so a series' bars, line, legend entry and the colour seriesColour hands out stay in step.
 * A hatched bar fill becomes an 8-pixel texture tile, and lines get a dash plus a drawn marker
 * image. legendAsSeries walks the series the chart already holds, so it must run after they are
 * added.
 */
#include "gui/stats/ChartStyle.h"

#include <QBarSet>
#include <QChart>
#include <QFont>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace kestrava {

namespace {

// The shapes markerImage draws at a line's points.
enum class Mark { Circle, Square, Triangle, Diamond, Cross, Star };

// Fields left out of lookOf's braces keep these defaults, so {blue, Qt::NoBrush} for Normal is a
// solid, circle-marked look.
struct Look
{
    QColor colour;
    Qt::BrushStyle hatch = Qt::NoBrush; // drawn darker over the bar's colour
    Qt::PenStyle dash = Qt::SolidLine;
    Mark mark = Mark::Circle;
};

Look lookOf(ChartSeries series)
{
    // Okabe and Ito's palette; its yellow is left out, too pale on white.
    const QColor orange(0xE6, 0x9F, 0x00);
    const QColor skyBlue(0x56, 0xB4, 0xE9);
    const QColor bluishGreen(0x00, 0x9E, 0x73);
    const QColor blue(0x00, 0x72, 0xB2);
    const QColor vermillion(0xD5, 0x5E, 0x00);
    const QColor reddishPurple(0xCC, 0x79, 0xA7);
    const QColor black(0x00, 0x00, 0x00);
    const QColor grey(0x99, 0x99, 0x99);
    switch (series) {
    case ChartSeries::Normal:
        return {blue, Qt::NoBrush};
    case ChartSeries::Reversed:
        return {orange, Qt::BDiagPattern};
    case ChartSeries::Blank:
        return {grey, Qt::DiagCrossPattern};
    case ChartSeries::FairShuffle:
        return {vermillion, Qt::NoBrush, Qt::DashLine};
    case ChartSeries::Readings:
        return {skyBlue, Qt::NoBrush};
    case ChartSeries::MajorsShare:
        return {black, Qt::NoBrush, Qt::SolidLine, Mark::Circle};
    case ChartSeries::FirstSuitShare:
        return {vermillion, Qt::NoBrush, Qt::DashLine, Mark::Square};
    case ChartSeries::SecondSuitShare:
        return {blue, Qt::NoBrush, Qt::DotLine, Mark::Triangle};
    case ChartSeries::ThirdSuitShare:
        return {bluishGreen, Qt::NoBrush, Qt::DashDotLine, Mark::Diamond};
    case ChartSeries::FourthSuitShare:
        return {orange, Qt::NoBrush, Qt::DashDotDotLine, Mark::Cross};
    case ChartSeries::ReversedShare:
        return {reddishPurple, Qt::NoBrush, Qt::CustomDashLine, Mark::Star};
    }
    // Reached only for a value outside the enumeration, and gives plain black with the default
    // hatch, dash and mark.
    return {black};
}

// A small picture of the marker, drawn where the line has a point.
QImage markerImage(Mark mark, const QColor& colour)
{
    constexpr int kSize = 11;
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(130), 1.2));
    painter.setBrush(colour);
    // The box is inset 1.5 on each side of the 11-pixel image, spanning 1.5 to 9.5, so the
    // outline's pen stays inside the image.
    const QRectF box(1.5, 1.5, kSize - 3, kSize - 3);
    const QPointF c = box.center();
    switch (mark) {
    case Mark::Circle:
        painter.drawEllipse(box);
        break;
    case Mark::Square:
        // The square is shrunk half a pixel on each side, to 7 by 7.
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case Mark::Triangle:
        painter.drawPolygon(QPolygonF{{c.x(), box.top()}, box.bottomRight(), box.bottomLeft()});
        break;
    case Mark::Diamond:
        painter.drawPolygon(QPolygonF{
            {c.x(), box.top()}, {box.right(), c.y()}, {c.x(), box.bottom()}, {box.left(), c.y()}});
        break;
    case Mark::Cross:
        // The cross has no area to fill, so it is drawn with a thicker pen in the full colour
        // rather than the darker outline.
        painter.setPen(QPen(colour, 2.2));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        break;
    case Mark::Star: {
        QPainterPath star;
        // The ten points alternate between an outer radius of 4 (half the 8-wide box) and an inner
        // radius of 1.8, stepping 36 degrees from straight up, which gives five points.
        for (int i = 0; i < 10; ++i) {
            const double radius = (i % 2 == 0 ? box.width() : box.width() * 0.45) / 2;
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const QPointF point(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
            // The first point starts the path and the rest join it.
            i == 0 ? star.moveTo(point) : star.lineTo(point);
        }
        star.closeSubpath();
        painter.drawPath(star);
        break;
    }
    }
    return image;
}

} // namespace

QColor seriesColour(ChartSeries series)
{
    return lookOf(series).colour;
}

void styleBars(QBarSet* set, ChartSeries series)
{
    const Look look = lookOf(series);
    // Every bar, hatched or not, gets a border 140% darker than its colour.
    set->setBorderColor(look.colour.darker(140));
    if (look.hatch == Qt::NoBrush) {
        set->setBrush(look.colour);
        return;
    }
    // The bar's colour with darker hatching over it: a texture keeps both,
    // and the brush still tells its colour.
    QPixmap tile(8, 8);
    // The tile is a lighter ground with the hatch drawn on it in a much darker shade, so the two
    // still differ in grey.
    tile.fill(look.colour.lighter(125));
    QPainter painter(&tile);
    painter.fillRect(tile.rect(), QBrush(look.colour.darker(170), look.hatch));
    // The painter must be finished before the tile is handed to the brush.
    painter.end();
    set->setBrush(QBrush(look.colour, tile));
}

void styleLine(QLineSeries* line, ChartSeries series)
{
    const Look look = lookOf(series);
    QPen pen(look.colour);
    pen.setWidthF(2.0);
    pen.setStyle(look.dash);
    // Only the ReversedShare dash is custom: in pen widths, a dash of 6 and then two dots of 1,
    // each followed by a gap of 2.
    if (look.dash == Qt::CustomDashLine)
        pen.setDashPattern({6, 2, 1, 2, 1, 2});
    line->setPen(pen);
    line->setColor(look.colour);
    // The fair-shuffle line gets no marker and is told apart by its dash alone.
    if (series != ChartSeries::FairShuffle) {
        line->setMarkerSize(11);
        // The marker size matches the 11-pixel image markerImage draws.
        line->setLightMarker(markerImage(look.mark, look.colour));
    }
}

void legendAsSeries(QChart* chart)
{
    // A bar's entry keeps the legend's square, which shows its fill.
    for (QAbstractSeries* series : chart->series()) {
        // Bar series are skipped and keep the legend's square.
        if (!qobject_cast<QLineSeries*>(series))
            continue;
        for (QLegendMarker* marker : chart->legend()->markers(series))
            marker->setShape(QLegend::MarkerShapeFromSeries);
    }
}

void sayInsideChart(QChart* chart, const QString& text)
{
    // The message goes in the chart's title at 10 points, so an empty string clears it through the
    // same call.
    QFont font = chart->titleFont();
    font.setPointSizeF(10);
    chart->setTitleFont(font);
    chart->setTitle(text);
}

} // namespace kestrava
