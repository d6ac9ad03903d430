// Writes the finished entries of a Qt Linguist file as a C++ table of German
// texts and their translations, sorted by the German text, for the companion:
// it stays free of Qt so that it starts fast, and reads the same translation
// the window loads as a .qm file. Entries lrelease would leave out
// (unfinished, vanished, obsolete) are left out here too. A translation that
// does not keep its text's places (%1 to %9, in any order) and printf
// conversions (%s, %.1f, %d%%, in their order) fails the build: the program
// fills them in, and a lost or added one would print the wrong number or
// read past its arguments.
//
//   text_table TS_FILE OUTPUT
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// A C string literal of `text`, every byte outside printable ASCII as an
// octal escape (which, unlike \x, takes at most three digits).
std::string Literal(const QByteArray& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte < 0x7F && c != '?') {
      out += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      out += escape;
    }
  }
  return out + "\"";
}

// The places of a text, sorted, then its printf conversions in order.
QStringList PlacesOf(const QString& text) {
  static const QRegularExpression places(QStringLiteral("%[1-9]"));
  static const QRegularExpression conversions(QStringLiteral("%[-+#0]*[0-9]*(?:\\.[0-9]+)?[sdfcu%]"));
  QStringList numbered;
  for (const auto& m : places.globalMatch(text)) numbered << m.captured();
  numbered.sort();
  QStringList out = numbered;
  out << QStringLiteral("|");
  for (const auto& m : conversions.globalMatch(text)) out << m.captured();
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: text_table TS_FILE OUTPUT\n");
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "text_table: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<std::pair<QByteArray, QByteArray>> entries;
  QXmlStreamReader xml(&file);
  QByteArray source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText().toUtf8();
    } else if (xml.name() == QLatin1String("translation")) {
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      const QByteArray translation = xml.readElementText().toUtf8();
      if (!type.isEmpty() || translation.isEmpty()) continue;
      if (PlacesOf(QString::fromUtf8(source)) != PlacesOf(QString::fromUtf8(translation))) {
        std::fprintf(stderr, "text_table: %s: the translation of \"%s\" does not keep its places\n", argv[1],
                     source.constData());
        return 1;
      }
      entries.emplace_back(source, translation);
    }
  }
  if (xml.hasError()) {
    std::fprintf(stderr, "text_table: %s: %s\n", argv[1], qPrintable(xml.errorString()));
    return 1;
  }
  std::sort(entries.begin(), entries.end());
  std::string out = "// Made by text_table from the translation file; do not edit.\n";
  for (const auto& [german, english] : entries) out += "{" + Literal(german) + ", " + Literal(english) + "},\n";
  QSaveFile target(QString::fromLocal8Bit(argv[2]));
  if (!target.open(QIODevice::WriteOnly) || target.write(out.data(), static_cast<qint64>(out.size())) < 0 ||
      !target.commit()) {
    std::fprintf(stderr, "text_table: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
