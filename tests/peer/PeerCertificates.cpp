/*
 * Builds in memory the keys and certificates a test peer shows: first a CA, then a server
 * certificate signed by that CA or, for SelfSigned, by its own key. The constructor does all of
 * this through NewKey and NewCertificate, and CaPem() only exports the CA as text. A libcrypto
 * failure leaves through Check as an exception. The object owns four raw pointers, which Free()
 * releases from the destructor or from a constructor that fails halfway.
 */
#include "tests/peer/PeerCertificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace twofold::test {

namespace {

// A start in the past also suits a client whose clock runs a little behind.
constexpr long VALID_BEFORE_NOW_SECONDS = 3600;
constexpr long VALID_AFTER_NOW_SECONDS = 86400;
constexpr long DAY_SECONDS = 86400;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("peer certificates: ") + what + " failed");
}

EVP_PKEY* NewKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Check(key != nullptr, "EC key generation");
    return key;
}

void AddExtension(X509* cert, X509V3_CTX& ctx, int nid, const char* value) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "extension");
    // X509_add_ext stores a copy, so the extension is freed either way, before Check can throw.
    const bool added = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    Check(added, "adding an extension");
}

// A certificate for `key` named `commonName`, signed by `issuerKey` (self-signed when the
// issuer certificate is null), valid from `notBefore` to `notAfter` seconds from now.
X509* NewCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                     const std::vector<std::pair<int, const char*>>& extensions,
                     long notBefore = -VALID_BEFORE_NOW_SECONDS,
                     long notAfter = VALID_AFTER_NOW_SECONDS) {
    X509* cert = X509_new();
    Check(cert != nullptr, "X509_new");
    uint64_t serial = 0;
    Check(RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1, "serial");
    serial &= 0x7fffffffffffffffULL;  // a positive serial
    // Version 2 means X.509 v3, the one that allows extensions. The "| 1" keeps the serial from
    // being zero.
    Check(X509_set_version(cert, 2) == 1 &&
              ASN1_INTEGER_set_uint64(X509_get_serialNumber(cert), serial | 1) == 1 &&
              X509_gmtime_adj(X509_getm_notBefore(cert), notBefore) != nullptr &&
              X509_gmtime_adj(X509_getm_notAfter(cert), notAfter) != nullptr &&
              X509_set_pubkey(cert, key) == 1,
          "certificate fields");
    X509_NAME* name = X509_get_subject_name(cert);
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                                     0) == 1,
          "subject name");
    // Without an issuer the certificate is its own signer, so its subject name must be set before
    // it is copied as the issuer name.
    X509* signer = issuer != nullptr ? issuer : cert;
    Check(X509_set_issuer_name(cert, X509_get_subject_name(signer)) == 1, "issuer name");
    X509V3_CTX ctx;
    // The context tells the extensions whose keys to use: "hash" is computed from the subject's
    // public key, which is therefore set above, and "keyid" comes from the signer's key
    // identifier, which the CA therefore carries.
    X509V3_set_ctx(&ctx, signer, cert, nullptr, nullptr, 0);
    for (const auto& [nid, value] : extensions)
        AddExtension(cert, ctx, nid, value);
    // Signing comes last because the signature covers all fields and extensions; the result is the
    // signature's length, 0 on failure.
    Check(X509_sign(cert, issuerKey, EVP_sha256()) > 0, "signing");
    return cert;
}

}  // namespace

PeerCertificates::PeerCertificates(Peer::Options::Certificate kind) {
    using Certificate = Peer::Options::Certificate;
    try {
        caKey_ = NewKey();
        caCert_ = NewCertificate(caKey_, "Twofold test peer CA", nullptr, caKey_,
                                 {{NID_basic_constraints, "critical,CA:TRUE"},
                                  {NID_key_usage, "critical,keyCertSign,cRLSign"},
                                  {NID_subject_key_identifier, "hash"}});
        serverKey_ = NewKey();
        const bool isOtherName = kind == Certificate::OtherName;
        const bool isSelfSigned = kind == Certificate::SelfSigned;
        const bool isExpired = kind == Certificate::Expired;
        std::vector<std::pair<int, const char*>> extensions = {
            {NID_basic_constraints, "critical,CA:FALSE"},
            {NID_key_usage, "critical,digitalSignature"},
            {NID_ext_key_usage, "serverAuth"},
            {NID_subject_alt_name,
             isOtherName ? "DNS:other.invalid" : "IP:127.0.0.1,DNS:localhost"},
            {NID_subject_key_identifier, "hash"}};
        if (!isSelfSigned) extensions.emplace_back(NID_authority_key_identifier, "keyid:always");
        // Expired runs from -172800 to -86400 seconds: one day of validity that ended a day ago.
        serverCert_ =
            NewCertificate(serverKey_, isOtherName ? "other.invalid" : "127.0.0.1",
                           isSelfSigned ? nullptr : caCert_, isSelfSigned ? serverKey_ : caKey_,
                           extensions, isExpired ? -2 * DAY_SECONDS : -VALID_BEFORE_NOW_SECONDS,
                           isExpired ? -DAY_SECONDS : VALID_AFTER_NOW_SECONDS);
    } catch (...) {
        // The destructor does not run when the constructor throws, so what was made so far is
        // released here.
        Free();
        throw;
    }
}

PeerCertificates::~PeerCertificates() {
    Free();
}

void PeerCertificates::Free() {
    X509_free(serverCert_);
    EVP_PKEY_free(serverKey_);
    X509_free(caCert_);
    EVP_PKEY_free(caKey_);
    serverCert_ = nullptr;
    serverKey_ = nullptr;
    caCert_ = nullptr;
    caKey_ = nullptr;
}

std::string PeerCertificates::CaPem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    Check(bio != nullptr, "BIO_new");
    const bool written = PEM_write_bio_X509(bio, caCert_) == 1;
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data belongs to the BIO, so it is copied before BIO_free, and Check waits until after
    // it.
    std::string pem = written && size > 0 ? std::string(data, static_cast<size_t>(size)) : "";
    BIO_free(bio);
    Check(!pem.empty(), "writing the CA as PEM");
    return pem;
}

}  // namespace twofold::test
