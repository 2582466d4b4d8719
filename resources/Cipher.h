#pragma once
// The cipher objects the text-archive container uses: a cipher with an
// initialised state, a block cipher holding a key and a table of
// initialisation vectors, and AES in CFB mode on a Rijndael core.
#include <cstdint>
#include <memory>
#include <vector>

class CRijndael;

class CCipher {
 public:
  virtual ~CCipher() = default;
  // Fails when already initialised.
  virtual bool Init();
  // Fails when not initialised.
  virtual bool Shutdown();
  bool IsInitialised() const { return m_initialised; }

 private:
  bool m_initialised = false;
};

class CBlockCipher : public CCipher {
 public:
  ~CBlockCipher() override;
  // Drops the key (clearing an owned copy) and the vectors.
  bool Shutdown() override;
  // Keeps an owned copy of count vectors of totalLength / count bytes each.
  virtual bool SetIVs(const uint8_t* table, uint32_t totalLength, uint32_t count);
  // Holds the key by pointer, or as an owned copy when copy is set.
  virtual bool SetKey(const uint8_t* key, uint32_t length, bool copy);
  const uint8_t* GetKey() const { return m_pKey; }
  uint32_t GetKeyLength() const { return m_keyLength; }
  // The vector at index, or at the selected one; null when out of range.
  const uint8_t* GetIV(uint32_t index, bool useSelected) const;
  uint32_t GetIVLength() const { return m_ivLength; }
  uint32_t GetIVCount() const { return m_ivCount; }
  // Selects index when it is below the count, else 0.
  void SelectIV(uint32_t index);
  uint32_t GetSelectedIV() const { return m_selected; }

 private:
  void DropKey();

  const uint8_t* m_pKey = nullptr;
  uint32_t m_keyLength = 0;
  std::vector<uint8_t> m_ownedKey;
  std::vector<uint8_t> m_ivs;
  uint32_t m_ivLength = 0;
  uint32_t m_ivCount = 0;
  uint32_t m_selected = 0;
};

// The parameters of one run: the data is the ciphertext for Decrypt and the
// output buffer for Encrypt.
struct CipherRecord {
  uint32_t tag = 0;
  uint32_t length = 0;
  uint32_t ivIndex = 0;
  const uint8_t* data = nullptr;
};

class CAesCipher : public CBlockCipher {
 public:
  CAesCipher();
  ~CAesCipher() override;
  bool Init() override;
  // Only 16-byte keys, and only once initialised.
  bool SetKey(const uint8_t* key, uint32_t length, bool copy) override;
  // Enciphers length bytes of data into out with the selected vector and
  // describes the result in the record.
  bool Encrypt(const uint8_t* data, uint32_t length, uint8_t* out, uint32_t& outLength,
               CipherRecord& record);
  // Deciphers the record's data into out with the vector the record names.
  bool Decrypt(uint8_t* out, uint32_t length, uint32_t& outLength, const CipherRecord& record);

 private:
  bool Start(uint32_t ivIndex);

  std::unique_ptr<CRijndael> m_pCore;
};
