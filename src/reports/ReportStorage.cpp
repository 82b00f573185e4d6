/*
 * Turns a report document into bytes and back. Storing walks the paragraphs, numbers each distinct
 * format, and writes a plain head followed by a deflated body: the table of formats, then the
 * paragraphs, which refer to formats by number. Reading goes the other way through Reader, whose
 * error state sticks, so loops stop at the first bad value. The whole report is read and checked
 * into a StoredReport before the target document is touched. Selections take the same path by way
 * of a temporary document.
 */
#include "ReportStorage.h"

#include "ReportStyle.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLength>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <optional>

namespace myovera {

namespace {

// Eight bytes; HeadSize counts them by hand, so the two must change together.
const QByteArray Magic = QByteArrayLiteral("MVREPORT");
// Version 1 kept the body as it is; version 2 keeps it deflated, which
// makes a chart's SVG about a tenth as large.
constexpr quint16 PlainVersion = 1;
// The version written now. Reading accepts this one and PlainVersion, and refuses others by name
// instead of calling them damaged.
constexpr quint16 Version = 2;
constexpr qsizetype HeadSize = 8 + 2; // magic and version
// No report body comes near this; a larger size comes from a damaged report.
constexpr quint32 LargestBody = 256 * 1024 * 1024;

// The kinds of property values the format keeps. Properties of other kinds
// (tab positions, outline pens, gradients) are left out when storing.
enum class Kind : quint8 {
    // The position in this list is the byte stored before each value, from Bool as 0 to Lengths as
    // 9. Reordering or removing a kind would make stored reports read wrongly; a new one goes at
    // the end, with LastKind moved to it.
    Bool,
    Int,
    Double,
    String,
    Bytes,
    Colour,
    Brush,
    Strings,
    Length,
    Lengths,
};
// The highest kind byte readFormat accepts before it casts the byte to Kind.
constexpr quint8 LastKind = quint8(Kind::Lengths);

// No report needs a length or size beyond this; a larger number comes from a
// damaged report and would only make the layout choke.
constexpr double LargestNumber = 1e6;

// Both bounds are themselves allowed: a font weight of 1000 passes, 1001 does not.
struct Limit {
    int property;
    double lowest;
    double highest;
};
// Properties that fonts and drawing take only within bounds.
constexpr Limit Limits[] = {
    {QTextFormat::FontPointSize, 0.5, 1638}, {QTextFormat::FontWeight, 1, 1000},
    {QTextFormat::FontPixelSize, 1, 2184},   {QTextFormat::ImageWidth, 0, 10000},
    {QTextFormat::ImageHeight, 0, 10000},
};

// Writers and readers share these settings, so numbers have the same bytes on every machine.
// Changing one of them would make reports already stored unreadable.
void setUp(QDataStream& stream) {
    stream.setVersion(QDataStream::Qt_6_4);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

// A run of text in one format; format is an index into the report's table of formats, not a format
// type.
struct StoredFragment {
    quint32 format;
    QString text;
};

// A paragraph: both numbers index the same table, blockFormat an entry of block type and
// charFormat one of character type. An empty paragraph has no fragments.
struct StoredBlock {
    quint32 blockFormat;
    quint32 charFormat;
    QList<StoredFragment> fragments;
};

// ---- writing

std::optional<Kind> kindOf(const QVariant& value) {
    // No value means that the property is left out of the stored report.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return Kind::Bool;
    case QMetaType::Int:
        return Kind::Int;
    case QMetaType::Double:
        return Kind::Double;
    case QMetaType::QString:
        return Kind::String;
    case QMetaType::QByteArray:
        return Kind::Bytes;
    case QMetaType::QColor:
        return Kind::Colour;
    case QMetaType::QBrush:
        // Qt numbers the solid and hatched styles up to DiagCrossPattern, which a style and a
        // colour describe fully; gradients and textures come after it and need more data.
        if (qvariant_cast<QBrush>(value).style() <= Qt::DiagCrossPattern)
            return Kind::Brush;
        return std::nullopt;
    case QMetaType::QStringList:
        return Kind::Strings;
    case QMetaType::QTextLength:
        return Kind::Length;
    default:
        // This type's number is known only at run time, so it cannot be a case label.
        if (value.typeId() == qMetaTypeId<QList<QTextLength>>())
            return Kind::Lengths;
        return std::nullopt;
    }
}

// A 32-bit length, then the bytes: "abc" becomes 0 0 0 3 and its three letters. Reader::bytes is
// the counterpart; null and empty arrays are both stored as length 0.
void writeBytes(QDataStream& out, const QByteArray& bytes) {
    out << quint32(bytes.size());
    out.writeRawData(bytes.constData(), int(bytes.size()));
}

// A flag byte, then 64 bits of RGBA only for a valid colour; readColour relies on the flag to know
// whether they follow.
void writeColour(QDataStream& out, const QColor& colour) {
    out << quint8(colour.isValid());
    if (colour.isValid())
        out << quint64(colour.rgba64());
}

// Nine bytes: the type, then the raw number, which is a percentage or a pixel length depending on
// that type.
void writeLength(QDataStream& out, const QTextLength& length) {
    out << quint8(length.type()) << length.rawValue();
}

// Writes the value alone; encodeFormat has already written its kind. Each case must write exactly
// what the same case in readValue reads, or everything after it is misread.
void writeValue(QDataStream& out, Kind kind, const QVariant& value) {
    switch (kind) {
    case Kind::Bool:
        out << quint8(value.toBool());
        break;
    case Kind::Int:
        out << qint32(value.toInt());
        break;
    case Kind::Double:
        out << value.toDouble();
        break;
    case Kind::String:
        writeBytes(out, value.toString().toUtf8());
        break;
    case Kind::Bytes:
        writeBytes(out, value.toByteArray());
        break;
    case Kind::Colour:
        writeColour(out, qvariant_cast<QColor>(value));
        break;
    case Kind::Brush: {
        const QBrush brush = qvariant_cast<QBrush>(value);
        out << quint8(brush.style());
        writeColour(out, brush.color());
        break;
    }
    case Kind::Strings: {
        const QStringList strings = value.toStringList();
        out << quint32(strings.size());
        for (const QString& string : strings)
            writeBytes(out, string.toUtf8());
        break;
    }
    case Kind::Length:
        writeLength(out, qvariant_cast<QTextLength>(value));
        break;
    case Kind::Lengths: {
        const auto lengths = qvariant_cast<QList<QTextLength>>(value);
        out << quint32(lengths.size());
        for (const QTextLength& length : lengths)
            writeLength(out, length);
        break;
    }
    }
}

// The result is the format's type, the number of kept properties, then key, kind and value of
// each. The map is sorted by key, so equal formats give equal bytes, which FormatNumbers needs to
// recognise them.
QByteArray encodeFormat(const QTextFormat& format) {
    // Collected first because their count stands in front of them and leaves out the properties
    // that are dropped.
    QList<std::pair<int, Kind>> kept;
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        // Lists and tables are not stored; their paragraphs are.
        if (it.key() == QTextFormat::ObjectIndex)
            continue;
        if (const std::optional<Kind> kind = kindOf(it.value()))
            kept.append({it.key(), *kind});
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    setUp(out);
    out << qint32(format.type()) << quint32(kept.size());
    for (const auto& [property, kind] : kept) {
        out << qint32(property) << quint8(kind);
        writeValue(out, kind, properties.value(property));
    }
    return bytes;
}

// The formats a document uses, numbered in the order of their first use.
class FormatNumbers {
public:
    // Formats are compared by their encoding, so two that differ only in properties not stored
    // share a number. For formats A, B, A the results are 0, 1, 0.
    quint32 number(const QTextFormat& format) {
        const QByteArray encoded = encodeFormat(format);
        const auto known = numbers_.constFind(encoded);
        if (known != numbers_.cend())
            return *known;
        // Taken before appending, so that it is the index the new entry gets.
        const auto number = quint32(encoded_.size());
        encoded_.append(encoded);
        numbers_.insert(encoded, number);
        return number;
    }
    const QList<QByteArray>& encoded() const { return encoded_; }

private:
    QList<QByteArray> encoded_;
    QHash<QByteArray, quint32> numbers_;
};

// ---- reading

class Reader {
public:
    // After a failure the stream keeps its first error and further numbers read as zero. Callers
    // may therefore read several values in a row and check once, but must check before using them.
    explicit Reader(const QByteArray& data) : size_(data.size()), in_(data) { setUp(in_); }

    bool ok() const { return in_.status() == QDataStream::Ok; }
    bool atEnd() const { return in_.atEnd(); }
    template <typename T> T number() {
        T value{};
        in_ >> value;
        return value;
    }
    // The next count bytes, when there are that many.
    QByteArray raw(qint64 count) {
        // The length is compared with what is left before memory is reserved, so a damaged length
        // of 4 billion fails here instead of allocating that much.
        if (!ok() || count > size_ - in_.device()->pos()) {
            fail();
            return {};
        }
        QByteArray result(qsizetype(count), Qt::Uninitialized);
        in_.readRawData(result.data(), int(count));
        return result;
    }
    // A length no larger than what is left, and that many bytes.
    QByteArray bytes() { return raw(number<quint32>()); }
    QString string() { return QString::fromUtf8(bytes()); }
    void fail() { in_.setStatus(QDataStream::ReadCorruptData); }
    // Fails unless condition holds; returns whether all is well so far.
    bool check(bool condition) {
        if (!condition)
            fail();
        return ok();
    }

private:
    qint64 size_;
    QDataStream in_;
};

// An invalid colour comes back both for a stored invalid one (flag 0) and for a damaged flag
// (above 1); only the reader's state tells them apart.
QColor readColour(Reader& in) {
    const auto valid = in.number<quint8>();
    if (!in.check(valid <= 1) || valid == 0)
        return {};
    return QColor::fromRgba64(QRgba64::fromRgba64(in.number<quint64>()));
}

// Both parts are read before the check, in the order writeLength wrote them.
QTextLength readLength(Reader& in) {
    const auto type = in.number<quint8>();
    const auto value = in.number<double>();
    if (!in.check(type <= QTextLength::PercentageLength && std::isfinite(value) &&
                  std::abs(value) <= LargestNumber))
        return {};
    return QTextLength(QTextLength::Type(type), value);
}

// On damaged data the returned value means nothing; the caller has to ask the reader whether all
// is well before using it.
QVariant readValue(Reader& in, Kind kind) {
    switch (kind) {
    case Kind::Bool: {
        const auto value = in.number<quint8>();
        in.check(value <= 1);
        return bool(value);
    }
    case Kind::Int:
        return in.number<qint32>();
    case Kind::Double: {
        const auto value = in.number<double>();
        in.check(std::isfinite(value) && std::abs(value) <= LargestNumber);
        return value;
    }
    case Kind::String:
        return in.string();
    case Kind::Bytes:
        return in.bytes();
    case Kind::Colour:
        return readColour(in);
    case Kind::Brush: {
        // Separate statements keep the stored order, style before colour.
        const auto style = in.number<quint8>();
        const QColor colour = readColour(in);
        if (!in.check(style <= Qt::DiagCrossPattern))
            return {};
        return QBrush(colour, Qt::BrushStyle(style));
    }
    case Kind::Strings: {
        QStringList strings;
        // The count reserves nothing. Each string takes at least the four bytes of its length, so
        // an inflated count ends with the first read past the end.
        for (auto count = in.number<quint32>(); in.ok() && count > 0; --count)
            strings.append(in.string());
        return strings;
    }
    case Kind::Length:
        return QVariant::fromValue(readLength(in));
    case Kind::Lengths: {
        QList<QTextLength> lengths;
        for (auto count = in.number<quint32>(); in.ok() && count > 0; --count)
            lengths.append(readLength(in));
        return QVariant::fromValue(lengths);
    }
    }
    return {};
}

// Properties without an entry in Limits pass. Values of other kinds are converted first, so a
// weight stored as an integer is checked too.
bool withinLimits(int property, const QVariant& value) {
    for (const Limit& limit : Limits) {
        if (limit.property == property)
            return value.toDouble() >= limit.lowest && value.toDouble() <= limit.highest;
    }
    return true;
}

// Reads what encodeFormat wrote. Only paragraph and character formats are accepted, since the
// report's paragraphs refer to no others.
QTextFormat readFormat(Reader& in) {
    const auto type = in.number<qint32>();
    if (!in.check(type == QTextFormat::BlockFormat || type == QTextFormat::CharFormat))
        return {};
    QTextFormat format(type);
    for (auto count = in.number<quint32>(); in.ok() && count > 0; --count) {
        const auto property = in.number<qint32>();
        const auto kind = in.number<quint8>();
        // The kind is checked before the cast below, and a key that occurs twice counts as damage,
        // as the writer stores each once.
        if (!in.check(kind <= LastKind && property != QTextFormat::ObjectIndex &&
                      !format.hasProperty(property)))
            break;
        const QVariant value = readValue(in, Kind(kind));
        // Also false when readValue failed, so a meaningless value never enters the format.
        if (in.check(withinLimits(property, value)))
            format.setProperty(property, value);
    }
    return format;
}

// Characters that would split a paragraph when inserted.
bool breaksParagraphs(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) ||
               c == QChar(0xfdd1); // frame start and end
    });
}

// The decoded report, still apart from any document. Once readReport returns it, each format
// number in its blocks is known to be in range and of the right type.
struct StoredReport {
    QList<QTextFormat> formats;
    QList<StoredBlock> blocks;
};

// The range is tested first, because the type can be looked up only for a number inside the table.
bool isFormat(const StoredReport& report, quint32 number, QTextFormat::FormatType type) {
    return number < quint32(report.formats.size()) && report.formats[number].type() == type;
}

// Needs the complete table of formats in report, against which it checks each number it reads.
StoredBlock readBlock(Reader& in, const StoredReport& report) {
    // Braces evaluate from left to right, so the block format is read before the character format,
    // as stored; a call with parentheses would not promise that order.
    StoredBlock block{in.number<quint32>(), in.number<quint32>(), {}};
    in.check(isFormat(report, block.blockFormat, QTextFormat::BlockFormat) &&
             isFormat(report, block.charFormat, QTextFormat::CharFormat));
    for (auto count = in.number<quint32>(); in.ok() && count > 0; --count) {
        StoredFragment fragment{in.number<quint32>(), {}};
        fragment.text = in.string();
        // Text with a paragraph break would make fill create more paragraphs than the report has
        // blocks.
        if (!in.check(isFormat(report, fragment.format, QTextFormat::CharFormat) &&
                      !fragment.text.isEmpty() && !breaksParagraphs(fragment.text)))
            break;
        block.fragments.append(fragment);
    }
    return block;
}

// The body of a stored report: what follows its head, inflated when the
// version deflated it. Empty when the stored report has no readable body.
std::optional<QByteArray> reportBody(const QByteArray& stored, quint16 version) {
    const QByteArray body = stored.mid(HeadSize);
    if (version == PlainVersion)
        return body;
    // qUncompress trusts the size in front of the deflated data; a damaged
    // size must not make it reserve gigabytes.
    if (body.size() < 4 || qFromBigEndian<quint32>(body.constData()) > LargestBody)
        return std::nullopt;
    QByteArray inflated = qUncompress(body);
    // qUncompress returns nothing for damaged data. A sound body is not empty, as it holds at
    // least its two counts.
    if (inflated.isEmpty())
        return std::nullopt;
    return inflated;
}

// Sets error whenever it returns nothing. Data shorter than the magic counts as a foreign format;
// data that ends inside the version counts as damaged.
std::optional<StoredReport> readReport(const QByteArray& stored, QString& error) {
    Reader head(stored);
    if (head.raw(Magic.size()) != Magic) {
        error = QStringLiteral("The report is not in the program's report format.");
        return std::nullopt;
    }
    const auto version = head.number<quint16>();
    // Without the first test, a cut-off version number would be reported as an unknown version.
    if (head.ok() && version != Version && version != PlainVersion) {
        error = QStringLiteral("The report is stored in version %1 of the report format, "
                               "which this program cannot read.")
                    .arg(version);
        return std::nullopt;
    }
    const std::optional<QByteArray> body = head.ok() ? reportBody(stored, version) : std::nullopt;
    if (!body) {
        error = QStringLiteral("The report is damaged.");
        return std::nullopt;
    }
    Reader in(*body);
    StoredReport report;
    for (auto count = in.number<quint32>(); in.ok() && count > 0; --count)
        report.formats.append(readFormat(in));
    auto blocks = in.number<quint32>();
    // A document has at least one paragraph, so a count of zero is damage.
    in.check(blocks > 0);
    for (; in.ok() && blocks > 0; --blocks)
        report.blocks.append(readBlock(in, report));
    // Bytes left over after the last paragraph are damage as well.
    if (!in.ok() || !in.atEnd()) {
        error = QStringLiteral("The report is damaged.");
        return std::nullopt;
    }
    return report;
}

void fill(QTextDocument& document, const StoredReport& report) {
    const bool undoable = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false); // what was there before cannot come back
    document.clear();
    prepareReportDocument(document);
    QTextCursor cursor(&document);
    for (qsizetype i = 0; i < report.blocks.size(); ++i) {
        const StoredBlock& block = report.blocks[i];
        const QTextBlockFormat blockFormat = report.formats[block.blockFormat].toBlockFormat();
        const QTextCharFormat charFormat = report.formats[block.charFormat].toCharFormat();
        // A cleared document still has one empty paragraph. The first block takes it over;
        // inserting there too would leave an empty line on top, three paragraphs for two blocks.
        if (i == 0) {
            cursor.setBlockFormat(blockFormat);
            cursor.setBlockCharFormat(charFormat);
        } else {
            cursor.insertBlock(blockFormat, charFormat);
        }
        for (const StoredFragment& fragment : block.fragments)
            cursor.insertText(fragment.text, report.formats[fragment.format].toCharFormat());
    }
    document.setUndoRedoEnabled(undoable);
    document.setModified(false);
}

} // namespace

// Works in two passes: the formats stand before the paragraphs in the body, but their table is
// complete only after the whole document has been walked.
QByteArray serializeReport(const QTextDocument& document) {
    FormatNumbers formats;
    QList<StoredBlock> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        StoredBlock stored{
            formats.number(block.blockFormat()), formats.number(block.charFormat()), {}};
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const quint32 format = formats.number(fragment.charFormat());
            // Pieces of text in one format are one fragment, however they were typed.
            if (!stored.fragments.isEmpty() && stored.fragments.last().format == format)
                stored.fragments.last().text += fragment.text();
            else
                stored.fragments.append({format, fragment.text()});
        }
        blocks.append(stored);
    }

    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    setUp(out);
    out << quint32(formats.encoded().size());
    // The encodings follow each other without lengths, because each says how many properties it
    // has.
    for (const QByteArray& format : formats.encoded())
        out.writeRawData(format.constData(), int(format.size()));
    out << quint32(blocks.size());
    for (const StoredBlock& block : blocks) {
        out << block.blockFormat << block.charFormat << quint32(block.fragments.size());
        for (const StoredFragment& fragment : block.fragments) {
            out << fragment.format;
            writeBytes(out, fragment.text.toUtf8());
        }
    }

    // The head stays outside the deflated part, so that magic and version can be checked before
    // anything is inflated.
    QByteArray stored;
    QDataStream head(&stored, QIODevice::WriteOnly);
    setUp(head);
    head.writeRawData(Magic.constData(), int(Magic.size()));
    head << Version;
    return stored + qCompress(body);
}

// On failure the document keeps its content, since fill runs only after the whole report has been
// read.
bool deserializeReport(const QByteArray& stored, QTextDocument& document, QString& error) {
    const std::optional<StoredReport> report = readReport(stored, error);
    if (!report)
        return false;
    fill(document, *report);
    return true;
}

// The selection is copied into a document of its own, so the result is a complete report that
// deserializeReport can read as well.
QByteArray serializeSelection(const QTextCursor& selection) {
    QTextDocument part;
    QTextCursor(&part).insertFragment(selection.selection());
    return serializeReport(part);
}

// Reads into a temporary document first, so that damaged data returns false with nothing inserted
// at the cursor; the reason is not passed on.
bool insertStoredReport(QTextCursor& cursor, const QByteArray& stored) {
    QTextDocument part;
    QString error;
    if (!deserializeReport(stored, part, error))
        return false;
    cursor.insertFragment(QTextDocumentFragment(&part));
    return true;
}

} // namespace myovera
