#pragma once
// Zip files for tests, made with libzip: quiz packs as the program writes them and packs it must
// refuse.

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>
#include <zip.h>

#include <sys/stat.h>
#include <vector>

namespace zipfixture {

struct TPost {
    enum TArt { Fil, Link, Krypteret, Mappe };
    QString Navn;
    QByteArray Data;
    TArt Art = Fil;
};

// The zip file of the entries, in order.
inline QByteArray Zip(const std::vector<TPost>& poster)
{
    zip_error_t fejl;
    zip_error_init(&fejl);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &fejl);
    zip_t* z = zip_open_from_source(buffer, ZIP_TRUNCATE, &fejl);
    EXPECT_NE(z, nullptr);
    if (!z)
        return {};
    zip_source_keep(buffer);
    for (const TPost& p : poster) {
        const QByteArray navn = p.Navn.toUtf8();
        zip_int64_t i = -1;
        if (p.Art == TPost::Mappe) {
            i = zip_dir_add(z, navn.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* s = zip_source_buffer(z, p.Data.constData(), zip_uint64_t(p.Data.size()), 0);
            i = zip_file_add(z, navn.constData(), s, ZIP_FL_ENC_UTF_8);
        }
        EXPECT_GE(i, 0) << zip_strerror(z);
        // The quickest deflating: the large entries of the tests are long runs of one byte.
        if (p.Art != TPost::Mappe)
            zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 1);
        if (p.Art == TPost::Link)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
        if (p.Art == TPost::Krypteret) {
            EXPECT_EQ(zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_AES_256, "hemmelig"), 0) << zip_strerror(z);
        }
    }
    EXPECT_EQ(zip_close(z), 0);
    zip_stat_t st;
    zip_source_stat(buffer, &st);
    zip_source_open(buffer);
    QByteArray out(qsizetype(st.size), '\0');
    zip_source_read(buffer, out.data(), st.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    return out;
}

inline quint32 Le32(const QByteArray& b, qsizetype at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
        | quint32(quint8(b[at + 3])) << 24;
}
inline quint16 Le16(const QByteArray& b, qsizetype at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }
inline void SaetLe32(QByteArray& b, qsizetype at, quint32 v)
{
    for (int k = 0; k < 4; ++k)
        b[at + k] = char((v >> (8 * k)) & 0xFF);
}

// Makes the headers of entry navn (its central directory record and its local header) claim an
// unpacked size it does not have.
inline void LoejOmStoerrelse(QByteArray& zip, const QString& navn, quint32 stoerrelse)
{
    const QByteArray n = navn.toUtf8();
    bool fundet = false;
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4)) {
        const quint16 laengde = Le16(zip, at + 28);
        if (zip.mid(at + 46, laengde) != n)
            continue;
        SaetLe32(zip, at + 24, stoerrelse);
        SaetLe32(zip, qsizetype(Le32(zip, at + 42)) + 22, stoerrelse);
        fundet = true;
    }
    EXPECT_TRUE(fundet) << navn.toStdString();
}

// Makes the headers of entry navn give a checksum its data does not have.
inline void LoejOmCrc(QByteArray& zip, const QString& navn)
{
    const QByteArray n = navn.toUtf8();
    bool fundet = false;
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4)) {
        const quint16 laengde = Le16(zip, at + 28);
        if (zip.mid(at + 46, laengde) != n)
            continue;
        const quint32 crc = Le32(zip, at + 16) ^ 0x5A5A5A5Au;
        SaetLe32(zip, at + 16, crc);
        SaetLe32(zip, qsizetype(Le32(zip, at + 42)) + 14, crc);
        fundet = true;
    }
    EXPECT_TRUE(fundet) << navn.toStdString();
}

} // namespace zipfixture
