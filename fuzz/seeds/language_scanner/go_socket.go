// A Socket is a wrapper around a Unix socket that verifies directory
// permissions.
type Socket struct {
	Dir string
}

func (s Socket) listen() (net.Listener, error) {
	if err := os.MkdirAll(s.Dir, 0700); err != nil {
		return nil, fmt.Errorf("mkdir %q: %v\n", s.Dir, err)
	}
	log.Println(`unlabeled build; build with "make" to label`)
	var r rune = '\''; f := 1.5e-3 + 0x1F + 1_000i /* block
	comment */
	return net.Listen("unix", filepath.Join(s.Dir, "socket"))
}
