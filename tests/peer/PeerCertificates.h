#pragma once

#include <openssl/types.h>

#include <string>

#include "tests/peer/Peer.h"

namespace twofold::test {

// A CA and a server certificate for 127.0.0.1 (and localhost) signed by it, made in memory
// with libcrypto on P-256 keys, valid from an hour ago for a day; or, as asked, a server
// certificate a client must refuse (see Peer::Options). Throws std::runtime_error when libcrypto
// fails. Owns its keys and certificates.
class PeerCertificates {
  public:
    explicit PeerCertificates(
        Peer::Options::Certificate kind = Peer::Options::Certificate::Trusted);
    ~PeerCertificates();
    PeerCertificates(const PeerCertificates&) = delete;
    PeerCertificates& operator=(const PeerCertificates&) = delete;

    X509* ServerCertificate() const { return serverCert_; }
    EVP_PKEY* ServerKey() const { return serverKey_; }
    // The CA certificate as PEM text, for a client to trust.
    std::string CaPem() const;

  private:
    void Free();

    EVP_PKEY* caKey_ = nullptr;
    X509* caCert_ = nullptr;
    EVP_PKEY* serverKey_ = nullptr;
    X509* serverCert_ = nullptr;
};

}  // namespace twofold::test
