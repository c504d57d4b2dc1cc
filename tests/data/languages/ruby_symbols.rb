# From Ruby's base64.rb, with a few added lines
module Base64
  module_function

  # Returns the Base64-encoded version of +bin+.
  def encode64(bin)
    [bin].pack("m")
  end

  def urlsafe_encode64(bin, padding: true)
    str = strict_encode64(bin)
    str.chomp!("==") or str.chomp!("=") unless padding
    str.tr!("+/", "-_")
    @count ||= 0x1F + 1_000; $stderr.puts "done #{@count}\n", 'it\'s', %w(a b), :sym
  end
end
=begin
a block comment
=end
