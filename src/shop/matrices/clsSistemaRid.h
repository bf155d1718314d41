#pragma once

#include "core/RegistroTemporanei.h"
#include "model/DocumentoConAssociazione.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>

// The document of an immediate reduced system: the chosen matrix (identifier and origin), the
// forecast with its fixed and conditioned numbers, Numerone, play type, subscription, shares
// and costs, the slip association, the name and folder of its .Cvr file, the files it was saved to,
// and the name of the temporary column file its development writes.
//
// Values are stored as given (a file may hold anything): whoever uses one as an index guards it.
// Numbers outside 1..20 read as 0 and are not written. At most one of the zodiac sign, the mood
// and the lucky image is set.
class clsSistemaRid final : public DocumentoConAssociazione
{
public:
    // An empty document with a fresh temporary file of mkzFileTemporaneoNome. Throws the
    // ErroreNumerato of mkzFileTemporaneoNome when no name can be made.
    clsSistemaRid();
    // The temporary file goes with the document.
    ~clsSistemaRid() override;
    clsSistemaRid(const clsSistemaRid &) = delete;
    clsSistemaRid &operator=(const clsSistemaRid &) = delete;

    int32_t ID() const { return m_id; }
    // The origin of the matrix: 1 the user index, 2 the shipped one.
    uint8_t Tipo() const { return m_tipo; }
    // Empties the document, which then has no file of its own; the matrix and the temporary file name
    // stay.
    void AzzeraSistema();
    int16_t Condizionati(int i) const;
    void setCondizionati(int i, int16_t valore);
    // Chooses the matrix; another one than the current clears the conditioned numbers, the
    // shares, the costs and the matrix row.
    void SettaID(int32_t id, uint8_t tipo);
    int16_t Pronostico(int i) const;
    void setPronostico(int i, int16_t valore);
    int16_t Numerone() const { return m_numerone; }
    void setNumerone(int16_t v) { m_numerone = v; }
    QString NomeSistema() const { return m_nomeSistema; }
    void setNomeSistema(const QString &v) { m_nomeSistema = v; }
    int32_t Quote() const { return m_quote; }
    void setQuote(int32_t v) { m_quote = v; }
    float CostoQuota() const { return m_costoQuota; }
    void setCostoQuota(float v) { m_costoQuota = v; }
    QString PercorsoSistema() const { return m_percorsoSistema; }
    void setPercorsoSistema(const QString &v) { m_percorsoSistema = v; }
    // The row of the chosen matrix in the library view's current selection.
    int32_t TempRiga() const { return m_tempRiga; }
    void setTempRiga(int32_t v) { m_tempRiga = v; }
    QString TempFile() const { return m_tempFile; }
    // The temporary file moved: the one before goes.
    void setTempFile(const QString &percorso);
    float CostoSistema() const { return m_costoSistema; }
    void setCostoSistema(float v) { m_costoSistema = v; }

    // Whether the file at percorso is one the document was saved to, or read from, as it left it: not
    // another system's of the same name, nor one written over since.
    bool FileProprio(const QString &percorso) const;
    // The file at percorso now holds the document, or the document was read from it.
    void AggiungiFileProprio(const QString &percorso);

    // 1 wins with 10, 9, 8 and 7 points; 2 also with 3, 2, 1 and 0, at twice the price.
    int32_t GiocataImporto() const { return m_giocataImporto; }
    void setGiocataImporto(int32_t v) { m_giocataImporto = v; }
    // The subscription, an index of gAbbonamentoDescrizione.
    int32_t GiocataVolte() const { return m_giocataVolte; }
    void setGiocataVolte(int32_t v) { m_giocataVolte = v; }

private:
    static bool numeroValido(int i) { return i >= 1 && i <= 20; }

    int32_t m_id = 0;
    uint8_t m_tipo = 0;
    std::array<int16_t, 21> m_pronostico{};
    std::array<int16_t, 21> m_condizionati{};
    QString m_nomeSistema;
    QString m_percorsoSistema;
    int32_t m_quote = 0;
    float m_costoQuota = 0;
    float m_costoSistema = 0;
    int16_t m_numerone = 0;
    int32_t m_tempRiga = 0;
    QString m_tempFile;
    // Each file of the document's own, by its path, as it was when the document last wrote or read it.
    std::map<QString, IdentitaFile> m_filePropri;
    int32_t m_giocataImporto = 1;
    int32_t m_giocataVolte = 0;
};
