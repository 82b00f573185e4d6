/*
 * Passes painting on to a second painter on the target and applies the clip as geometry on the
 * way. A QPainter opened on the device gets its engine, whose begin() opens the inner painter;
 * updateState() then mirrors pen, brush, transform and hints into it, but keeps the clip back as a
 * path. Vector shapes go through draw(), which passes them on, cuts them or drops them by the
 * answer of reach(). Since reach() and drawCut() read the inner painter's pen and transform, the
 * state must arrive before the shape it belongs to.
 */
#include "GeometricClipDevice.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTextItem>
#include <algorithm>
#include <optional>
#include <span>

namespace myovera {

namespace {

// How far a pen's ink may reach beyond the shape it outlines, at most: square
// caps reach out by 0.71 of its width, miter joins by half its width times
// their limit.
qreal inkReach(const QPen& pen) {
    // The result is an upper bound: too large a value only causes a needless cut, too small a one
    // would let ink escape the clip. A pen of width 3 gives 6 with a miter limit of 2 and 3 with
    // round joins.
    if (pen.style() == Qt::NoPen)
        return 0;
    // Qt draws a pen of width 0 as a line one pixel wide, so it counts as 1.
    const qreal width = pen.widthF() > 0 ? pen.widthF() : 1;
    const bool mitered = pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin;
    return width * (mitered ? std::max<qreal>(1, pen.miterLimit()) : 1);
}

// The area the pen covers along shape, in the painter's coordinates.
QPainterPath penOutline(const QPainterPath& shape, const QPen& pen, const QTransform& transform) {
    // The stroke becomes an area that can be filled, dashes, caps and joins included; only an area
    // can be intersected with the clip.
    QPainterPathStroker stroker(pen);
    // An ordinary width scales with the shape, so it is stroked in the painter's coordinates. A
    // cosmetic one is stroked on the target and mapped back: at a scale of 2, a width of 1 becomes
    // half a unit here and one pixel again when drawn.
    if (!pen.isCosmetic())
        return stroker.createStroke(shape);
    // A cosmetic pen's width is in the target's pixels.
    return transform.inverted().map(stroker.createStroke(transform.map(shape)));
}

} // namespace

// Hands every painting on to a painter on the target; the clip it keeps
// itself, in the target's coordinates, and applies to the shapes.
class GeometricClipEngine final : public QPaintEngine {
public:
    // With all features claimed, QPainter hands over paths, brushes and transforms as they are
    // instead of emulating them.
    explicit GeometricClipEngine(QPaintDevice& target)
        : QPaintEngine(AllFeatures), target_(target) {}

    // The device passed in is the clipping one itself, so it is ignored and the inner painter
    // opens on the target. If that fails, the outer painter's begin fails too.
    bool begin(QPaintDevice*) override { return out_.begin(&target_); }
    bool end() override { return out_.end(); }
    Type type() const override { return User; }

    // Copies only what is marked as changed. The font is not mirrored, because drawTextItem()
    // takes it from each item.
    void updateState(const QPaintEngineState& changed) override {
        const DirtyFlags dirty = changed.state();
        if (dirty & DirtyPen)
            out_.setPen(changed.pen());
        if (dirty & DirtyBrush)
            out_.setBrush(changed.brush());
        if (dirty & DirtyBrushOrigin)
            out_.setBrushOrigin(changed.brushOrigin());
        if (dirty & DirtyTransform)
            out_.setTransform(changed.transform());
        if (dirty & DirtyHints) {
            // setRenderHints() only adds hints, so the old ones are switched off first; otherwise
            // a hint once set would stay on.
            out_.setRenderHints(out_.renderHints(), false);
            out_.setRenderHints(changed.renderHints());
        }
        if (dirty & DirtyCompositionMode)
            out_.setCompositionMode(changed.compositionMode());
        if (dirty & DirtyOpacity)
            out_.setOpacity(changed.opacity());
        if (dirty & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) {
            // The painter reports its clip in its current logical coordinates. Mapped to the
            // target at once, it stays in place when the transform changes later.
            const QPainter* painter = changed.painter();
            // Without clipping the path stays unset, which reach() takes as everything lying
            // inside.
            clip_.reset();
            if (painter->hasClipping())
                clip_ = painter->combinedTransform().map(painter->clipPath());
        }
    }

    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;

    void drawPath(const QPainterPath& path) override {
        // The box of the control points encloses the curve and is cheaper than the exact bounds.
        // If it is larger than needed, the path is merely cut with no visible effect.
        draw(
            path.controlPointRect(), [&] { out_.drawPath(path); }, [&] { return path; }, true);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        const QPolygonF polygon(QList<QPointF>(points, points + count));
        const bool filled = mode != PolylineMode;
        const Qt::FillRule rule = mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill;
        draw(
            polygon.boundingRect(),
            [&] {
                if (filled)
                    out_.drawPolygon(polygon, rule);
                else
                    out_.drawPolyline(polygon);
            },
            [&] {
                QPainterPath path;
                path.addPolygon(polygon);
                // The pen also runs along the edge from the last point to the first, as
                // drawPolygon() draws it; a polyline stays open.
                if (filled)
                    path.closeSubpath();
                path.setFillRule(rule);
                return path;
            },
            filled);
    }

    void drawLines(const QLineF* lines, int count) override {
        // Each line is judged by itself, so one batch may hold whole, cut and dropped lines.
        for (const QLineF& line : std::span(lines, size_t(count))) {
            // Normalized because the second point may lie left of or above the first. A level line
            // has a box without height, which gets its extent from the pen's reach.
            draw(
                QRectF(line.p1(), line.p2()).normalized(), [&] { out_.drawLine(line); },
                [&] {
                    QPainterPath path(line.p1());
                    path.lineTo(line.p2());
                    return path;
                },
                false);
        }
    }

    void drawRects(const QRectF* rects, int count) override {
        for (const QRectF& rect : std::span(rects, size_t(count))) {
            draw(
                rect, [&] { out_.drawRect(rect); },
                [&] {
                    QPainterPath path;
                    path.addRect(rect);
                    return path;
                },
                true);
        }
    }

    void drawEllipse(const QRectF& rect) override {
        draw(
            rect, [&] { out_.drawEllipse(rect); },
            [&] {
                QPainterPath path;
                path.addEllipse(rect);
                return path;
            },
            true);
    }

    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
        // No pen is involved, hence no ink beyond the rectangle.
        if (reach(rect, 0) != Reach::Outside)
            out_.drawPixmap(rect, pixmap, source);
    }

    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        if (reach(rect, 0) != Reach::Outside)
            out_.drawImage(rect, image, source, flags);
    }

    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QString text = item.text();
        if (text.isEmpty()) { // glyphs without characters come back as shapes
            QPaintEngine::drawTextItem(at, item);
            return;
        }
        // The position is the start of the baseline: at y 50 with ascent 12 and descent 3, the box
        // runs from 38 to 53.
        const QRectF extent(at.x(), at.y() - item.ascent(), item.width(),
                            item.ascent() + item.descent());
        if (reach(extent, 0) == Reach::Outside)
            return;
        // The item's font is whole, not a change to the painter's. Lines
        // under, over and through the text come as shapes of their own.
        QFont font = item.font();
        font.setResolveMask(QFont::AllPropertiesResolved);
        // Left on, these lines would be drawn twice.
        font.setUnderline(false);
        font.setOverline(false);
        font.setStrikeOut(false);
        out_.setFont(font);
        out_.drawText(at, text);
    }

private:
    enum class Reach { Inside, Across, Outside };

    // Where extent (in the painter's coordinates), grown by ink beyond it,
    // lies against the clip.
    Reach reach(const QRectF& extent, qreal ink) const {
        if (!clip_)
            return Reach::Inside;
        // An ordinary pen's ink grows the box before the transform, a cosmetic pen's after it. At
        // a scale of 2, an ink of 3 adds 6 pixels on each side in the first case and 3 in the
        // second.
        const QPen& pen = out_.pen();
        const qreal own = pen.isCosmetic() ? 0 : ink;
        const qreal cosmetic = pen.isCosmetic() ? ink : 0;
        const QRectF onTarget = out_.transform()
                                    .mapRect(extent.adjusted(-own, -own, own, own))
                                    .adjusted(-cosmetic, -cosmetic, cosmetic, cosmetic);
        // Under a rotation the mapped box is larger than the shape, which can only lead to a
        // needless cut, not to ink outside the clip.
        if (clip_->contains(onTarget))
            return Reach::Inside;
        return clip_->intersects(onTarget) ? Reach::Across : Reach::Outside;
    }

    // A shape drawn whole when it lies inside the clip, cut when it crosses
    // it, left out otherwise; filled says whether the brush fills it.
    template <typename Whole, typename Shape>
    void draw(const QRectF& extent, Whole whole, Shape shape, bool filled) {
        // The path is built only when a cut is needed; a shape wholly inside reaches the target as
        // the primitive it was.
        switch (reach(extent, inkReach(out_.pen()))) {
        case Reach::Inside:
            whole();
            return;
        case Reach::Across:
            drawCut(shape(), filled);
            return;
        case Reach::Outside:
            return;
        }
    }

    // The parts of the fill and of the pen's ink inside the clip, as filled
    // areas.
    void drawCut(const QPainterPath& shape, bool filled) {
        // A transform without an inverse, such as a scale of 0, flattens the shape, and the clip
        // can't be mapped back through it.
        bool invertible = false;
        const QTransform toPainter = out_.transform().inverted(&invertible);
        if (!invertible)
            return;
        // The cut is made in the painter's coordinates, so the inner painter's transform and brush
        // still apply unchanged. The clip is set here, as reach() answers Across only with one.
        const QPainterPath clip = toPainter.map(*clip_);
        const QPen pen = out_.pen();
        // updateState() forwards only changes, so a pen or brush left altered here would spoil the
        // following shapes.
        out_.save();
        // An active pen would also draw along the edges where the clip cut the shape.
        out_.setPen(Qt::NoPen);
        if (filled && out_.brush().style() != Qt::NoBrush)
            out_.drawPath(shape.intersected(clip));
        // The ink comes after the fill so that it lies on top, as with an uncut shape.
        if (pen.style() != Qt::NoPen) {
            out_.setBrush(pen.brush());
            out_.drawPath(penOutline(shape, pen, out_.transform()).intersected(clip));
        }
        out_.restore();
    }

    // Borrowed, so the target has to outlive this engine.
    QPaintDevice& target_;
    QPainter out_;
    std::optional<QPainterPath> clip_; // in the target's coordinates
};

GeometricClipDevice::GeometricClipDevice(QPaintDevice& target)
    : target_(target), engine_(std::make_unique<GeometricClipEngine>(target)) {}

// Defined here, where the engine's type is complete; the unique_ptr could not delete it from the
// header's forward declaration.
GeometricClipDevice::~GeometricClipDevice() = default;

QPaintEngine* GeometricClipDevice::paintEngine() const {
    // The device keeps ownership; painters only borrow the engine.
    return engine_.get();
}

int GeometricClipDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return target_.width();
    case PdmHeight:
        return target_.height();
    case PdmWidthMM:
        return target_.widthMM();
    case PdmHeightMM:
        return target_.heightMM();
    case PdmNumColors:
        return target_.colorCount();
    case PdmDepth:
        return target_.depth();
    case PdmDpiX:
        return target_.logicalDpiX();
    case PdmDpiY:
        return target_.logicalDpiY();
    case PdmPhysicalDpiX:
        return target_.physicalDpiX();
    case PdmPhysicalDpiY:
        return target_.physicalDpiY();
    case PdmDevicePixelRatio:
        return qRound(target_.devicePixelRatio());
    case PdmDevicePixelRatioScaled:
        // A scaled integer keeps fractions: a ratio of 1.5 survives here, while the plain metric
        // above rounds it to 2.
        return qRound(target_.devicePixelRatio() * devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}

} // namespace myovera
